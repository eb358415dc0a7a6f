// zy convert IN OUT: a puzzle file into another format.
#pragma once

struct TZyArgs;

// Reads IN and writes it as OUT, each in the format its extension names (.zyd, .zyt, .non or
// .xml in; .zyd, .zyt or .non out). IN may be "-" for a document on standard input.
int RunConvert(const TZyArgs& Args);
