// Anchors the game library so it links while it has no other sources.
namespace vantaro {
const char* gameLibraryName() { return "vantaro-game"; }
}  // namespace vantaro
