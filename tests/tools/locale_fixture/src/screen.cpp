// Keys as game code writes them: whole keys, and starts of keys built at run time.
const char* shown[] = {"_ui_present", "_ui_absent", "_ui_half"};
std::string built = "_ui_prefix_" + name;
std::string numbered = "_ui_numbered_0" + std::to_string(position);
