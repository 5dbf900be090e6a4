// What a module's entry gives; the tests of loading modules call it.
extern "C" int SkirmishTestModuleEntry() { return 42; }
