// Holds the precompiled header that the test programs of one kind share; it has no code of its own.
