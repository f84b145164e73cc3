#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The settings file's ini text line by line, as the toolkit's file configuration reads it without
// complaint and as the program writes it: UTF-8, one line to each line break.

// One line of the text and what the reader is given of it.
struct SettingsLine
{
    enum class Kind
    {
        // Blank or a comment.
        Other,
        Group,
        Entry,
        // Damaged beyond a cut: the reader is not given the line.
        LeftOut,
    };
    Kind kind = Kind::Other;
    // The line as the file holds it, without its line break.
    std::string_view whole;
    // The line as the reader is given it, without its line break: the whole line, or a group line
    // cut to its group; empty when the line is left out.
    std::string_view kept;
    // A group's name between its brackets, or an entry's name before its "=" without the white
    // space around it; escapes are kept.
    std::string_view name;
    // Why the line was left out, cut or given as read; empty when it reads as it is.
    std::string damage;
    // An entry whose value the toolkit reads otherwise than it is written (a lone backslash at its
    // end, a quote inside a quoted value, a backslash before a character that is no escape): the
    // reader is given the value as the toolkit reads it.
    bool givenAsRead = false;
    // False for a last line without a line break.
    bool ended = false;
};

// A line holding a NUL byte or bytes that are not UTF-8, which the toolkit's conversion of the
// whole text would end or turn into other characters, or starting with a byte order mark past the
// file's own, which the conversion could take off; a group line without its "]", a line without
// "=", an entry without a name, which the toolkit cannot hold, a line with a carriage return
// inside, which the toolkit splits there, and a line starting with white space beyond ASCII, which
// the toolkit skips or not by the locale, are left out; a group line followed by more than a
// comment is cut to the group; an entry whose value the toolkit reads otherwise than it stands is
// named and given as read. Carriage returns at the end of a line (Windows line ends) only end it.
// The views point into the text.
std::vector<SettingsLine> ReadSettingsLines(std::string_view text);

// The settings file's bytes as the text whose lines are read, decoded as the toolkit's automatic
// conversion decodes the whole file: after a UTF-32 or UTF-16 byte order mark from that encoding
// (the mark itself as UTF-8's), and as Latin-1 when no character beyond ASCII that the toolkit's
// UTF-8 decoder takes stands in it. Any other file is taken as the UTF-8 it is meant to be, its odd
// lines left out one by one.
std::string DecodeSettingsFile(std::string_view bytes);

// The text the reader is given: the lines that are kept, in their order, each entry given as read
// as ReadSettingsLines has it. Besides the lines ReadSettingsLines leaves out, so goes an entry
// whose name starts with "!" where the group holds that entry already: the toolkit would hold two
// of that name, and which one a read finds hangs on its order of entries; and so goes an entry
// that an earlier line marked with "!" holds, whose value the toolkit ignores with a warning.
struct RepairedSettingsText
{
    std::string text;
    // The first line left out or cut, counted from 1, and why; 0 when every line reads as it is.
    std::size_t damagedLine = 0;
    std::string damage;
    // How many lines are left out, cut or given as read, the first among them.
    std::size_t damagedLines = 0;
    // Whether every one of them is left out whole.
    bool damagedLinesLeftOutWhole = true;
};
RepairedSettingsText RepairSettingsText(const std::string& text);

// What tells a key's name from others for the toolkit: escapes give the character after the
// backslash (a backslash at the end goes), and letters compare without their case.
std::string SettingsNameKey(std::string_view name);

// What tells a group from others for the toolkit: its name's key read as a path from the root,
// whose empty parts go and whose ".." takes off the part before it; "[/]" is the root, and
// "[A/]" and "[x/../A]" are "[A]".
std::string SettingsGroupKey(std::string_view name);

// The ini text without the lines of a key that a group repeats but the one whose value the toolkit
// keeps (the last, or the first of a name starting with "!"), as the toolkit names the group and
// the key; lines that are not entries, and entries the toolkit skips, stay.
std::string DropRepeatedKeyLines(const std::string& text);

// The ini text with every group line whose path has a ".." with no part before it, which the
// toolkit ignores with a warning at each read, spelled as the toolkit reads it: "[..]" as "[/]",
// "[../A]" as "[A]". Every other line stays as it is.
std::string SpellGroupsAsRead(const std::string& text);
