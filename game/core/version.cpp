namespace vm {
const char* game_version() {
    return "0.1";
}
}  // namespace vm
