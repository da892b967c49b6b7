// The translation unit that the tests' shared precompiled headers are compiled with; it
// defines nothing.
