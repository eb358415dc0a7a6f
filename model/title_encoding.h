// Titles are UTF-8 in memory. Files written by older versions hold them in Windows-1252.
#pragma once

#include <string>

bool IsValidUtf8(const std::string& Bytes);

// File bytes to the title: valid UTF-8 is taken as is, anything else is read as Windows-1252.
std::string TitleFromFileBytes(const std::string& Bytes);

// The title to file bytes: Windows-1252 when every character has a byte there and the result
// reads back as the same title; UTF-8 otherwise.
std::string TitleToFileBytes(const std::string& Title);

// The title as the document file can hold it: a CR would end the title's line and a byte 26 the
// whole text, so each of them becomes a space. Loading never gives a title either character.
std::string FileSafeTitle(const std::string& Title);
