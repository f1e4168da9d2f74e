#pragma once

// The inbox and the office meeting with fixture data, for a person to look at them.

namespace vantaro {

// Opens the inbox over three fixture mails from the gamer: a condition mail, an open random mail
// and an answered one.
void openMailPreview(int gamerId);
// Opens the meeting on a gamer's gift request.
void openMeetingPreview(int gamerId);

}  // namespace vantaro
