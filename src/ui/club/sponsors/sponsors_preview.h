#pragma once

namespace vantaro {

// The sponsor choice; without a club its boxes show the catalog.
void openSponsorsPreview();

}  // namespace vantaro
