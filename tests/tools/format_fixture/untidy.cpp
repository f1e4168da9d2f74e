// Indented by two and packed on one line, as the format does not keep it.
int untidy(int value) {
  int doubled=value*2; return doubled;
}
