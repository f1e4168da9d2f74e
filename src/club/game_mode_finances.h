#pragma once

// The club's money ledger: every movement is booked as a row with the balance it leaves and
// changes the club's money by the same whole amount. It answers balances and sums for the
// finance screens, books the week's salaries, rent and sponsor shares, and watches the money for
// the out-of-money sequence that ends in a game over.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "base/time/game_date.h"
#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace club {

// The sign filter of the ledger queries.
VANTARO_ENUM(FinancesEntrySign, int, None = 0, Income = 1, Expense = 2);

// The step of the out-of-money sequence the finance-trouble flow shows.
VANTARO_ENUM(LowMoneyAdvise, int, None = 0, GiveMoney = 1, Advise = 2, GameOver = 3,
             LowConfidence = 4);

class GameMode_Finances : public engine::Component {
  public:
    using Rows = std::vector<DB::CCeo_FinancesPtr>;

    static constexpr int SEASON_WEEK_AMOUNT = 3;
    static constexpr const char* playerOutOfMoney_sheetKey = "ceo_out_of_money_last_time";
    static constexpr const char* playerReceivedFreeMoney_sheetKey = "ceo_received_free_money";
    static constexpr const char* playerPendingAdviseType_sheetKey =
        "ceo_finances_pending_advise_type";

    // The finances component beside the current club game mode, or none.
    static GameMode_Finances* Get();

    // Binds the three saved marks; finishes at once.
    engine::Routine Init();

    // Books one money movement: the amount truncated toward zero, a ledger row with the balance
    // it leaves, the money changed through the data manager. With the gate asked for nothing is
    // booked while the story's SALARIES block is locked.
    void ProcesarMovimientoDeDinero(FinancesType type, float amount, const std::string& related_id,
                                    bool setProcessed, bool checkTutorialHistoryBlock);
    // The amount is at most the club's money.
    bool CanPay(float amount);

    // --- Queries over the club's own rows ---
    Rows GetAllBalance();
    Rows GetAllBalanceOfType(FinancesType type);
    // Rows of the type (All: any) with start <= time <= end, of the sign, and unprocessed only
    // when asked.
    Rows GetBalance(float start, float end, FinancesType type, FinancesEntrySign sign,
                    bool onlyNotProcessed = false);
    Rows GetBalance(const core::GameDate& start, const core::GameDate& end, FinancesType type,
                    FinancesEntrySign sign);
    float GetResume(float start, float end, FinancesType type, FinancesEntrySign sign);
    float GetResume(const core::GameDate& start, const core::GameDate& end, FinancesType type,
                    FinancesEntrySign sign);
    // Sums by type of the rows in the span: income for Income, expenses for any other sign.
    std::map<FinancesType, float> GetTimeBalance(float start, float end, FinancesEntrySign sign);

    // --- Season expenses ---
    float calculeSeasonGamersExpenses();
    float calculeSeasonHouseExpenses();
    float calculeSeasonStaffExpenses();
    float calculeTotalExpenses();
    float calculeWeeklyDietExpenses();

    // Books the week's gamer and staff salaries (a third of each), the rent and the weekly
    // share of this season's active sponsors.
    void ProcessEndWeek();
    // The weekly out-of-money check: rescue, then warnings, then the money game over.
    void CheckDefeatConditions();
    // Deletes every ledger row dated before now minus `days`.
    void CleanFinances(float days);
    // Marks every row of the club as settled.
    void ProcessCurrentFinances();

    // --- Finance trouble and the board members ---
    LowMoneyAdvise GetCurrentAdviseType();
    // Board member `number` walks from the exit to `destination` and offers the financial advice.
    void ShowEchelon(int number, engine::Transform* destination);
    void EndShowEchelons();
    void RestartEchelonsRegistry();

    // The sponsor's bonus paid for the last won match (0 after a loss).
    int lastGameVictoryBonus = 0;
    // The hype money paid for the last match (0 when none was paid).
    int lastGameHypeMoney = 0;

  private:
    void bindSheetRows();
    static float now();
    // Board member event of the rescue or the advice step.
    static void startFinanceTrouble();

    DB::Cplayer_history_sheetPtr outOfMoneyLastTime;
    DB::Cplayer_history_sheetPtr receivedFreeMoney;
    DB::Cplayer_history_sheetPtr pendingAdviseType;
};

}  // namespace club
