#pragma once

// Every league table: the league world and its read-only templates.

#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/gamer_match_results.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "data/league/next_match_info.h"
#include "data/league/profiles.h"
#include "data/league/seasons.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
