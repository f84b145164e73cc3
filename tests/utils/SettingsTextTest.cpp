#include <gtest/gtest.h>

#include "utils/SettingsText.h"

TEST(SettingsText, only_entries_take_part_in_the_repeated_key_rule)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* kept;
    } rows[] = {
        {"groups after an empty key", "=3\n[GeneticsDrawer]\nC3=/g\n\n; note\n[Keybindings]\nfile.open=F2",
         "=3\n[GeneticsDrawer]\nC3=/g\n\n; note\n[Keybindings]\nfile.open=F2"},
        {"a key repeated in its group", "x=1\n[G]\nx=2\n\n# c\n x = 3\n[H]\nx=4\n",
         "x=1\n[G]\n\n# c\n x = 3\n[H]\nx=4\n"},
        // The toolkit names a group by what its brackets hold, and a key by what comes before the
        // first "=" that no backslash escapes; it compares names without their case.
        {"a group named again with a comment", "[A]\nx=1\n[B]\n [A] ; c\nx=2\n", "[A]\n[B]\n [A] ; c\nx=2\n"},
        {"a key and a group named again in another case", "[A]\nRecentFile1=/a\n[a]\nrecentfile1=/b\n",
         "[A]\n[a]\nrecentfile1=/b\n"},
        {"keys told apart after an escaped equals sign", "x\\=a=1\nx\\=b=2\nx\\=b=3\n", "x\\=a=1\nx\\=b=3\n"},
        // A group's name is a path from the root, its empty parts and ".." followed.
        {"the root and a group spelled as paths",
         "RecentFile1=/old.gen\n[/]\nRecentFile1=/new.gen\n[GeneticsDrawer]\nC3=/a\n[/GeneticsDrawer/]\nC3=/"
         "b\n"
         "[x/../GeneticsDrawer]\nC3=/c\n",
         "[/]\nRecentFile1=/new.gen\n[GeneticsDrawer]\n[/GeneticsDrawer/]\n[x/../GeneticsDrawer]\nC3=/c\n"},
        // The toolkit ignores a ".." with no part before it.
        {"a leading \"..\" at the root",
         "RecentFile1=/a\n[..]\nRecentFile1=/b\n[GeneticsDrawer]\nC3=/c\n[../GeneticsDrawer]\nC3=/d\n",
         "[..]\nRecentFile1=/b\n[GeneticsDrawer]\n[../GeneticsDrawer]\nC3=/d\n"},
        {"a dot part joins the part after it", "[a/b]\nk=2\n[a/./b]\nk=1\n[A/.B]\nk=3\n",
         "[a/b]\nk=2\n[a/./b]\n[A/.B]\nk=3\n"},
        // "key " is read as "key": a backslash that escapes nothing goes.
        {"a trailing escaped space and an escaped backslash", "key\\ =one\nkey\\\\=two\n",
         "key\\ =one\nkey\\\\=two\n"},
        {"a trailing escaped space", "key\\ =one\nkey=two\n", "key=two\n"},
        // A later line cannot change an entry whose name starts with "!", and one marked so again
        // would be a second entry.
        {"a name marked as not to be changed", "!C3=/a\n\\!c3=/b\nC3=/c\n!C3=/d\n", "!C3=/a\nC3=/c\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DropRepeatedKeyLines(row.text), row.kept) << row.name;
}
