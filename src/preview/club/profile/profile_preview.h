#pragma once

// The manager's profile with a three-season career, for a person to look at it.

namespace vantaro {

// Records a career of three seasons for a fixture club (two ended, one running) and opens the
// profile.
void openProfilePreview();

}  // namespace vantaro
