// Kept as the repository's format asks.
int tidy(int value) {
    return value + 1;
}
