// A module for the module loader's tests: it loads and exports one function, but no module's entry.
extern "C" int DromakFixtureAnswer() {
  return 42;
}
