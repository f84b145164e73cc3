/*
 * Follows Wine's registry text from parsing to the folders the game lookups return.
 * ParseWineRegistryText fills an in-memory registry; WineRegistry reads a file and also maps drive
 * paths into the prefix. The later tests install a registry through a global testing hook and ask
 * the CreatureConnection functions for directories. Whatever is installed there has to be taken
 * out again before it is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "connection/C1C2InstallationFolders.h"
#include "support/ScopedTestingHook.h"
#include "support/TempFolder.h"
#include "utils/SystemRegistry.h"
#include "utils/WineRegistry.h"

namespace
{

// Binary mode writes the line ends exactly as given. The stream is closed on return, so a registry
// can read the file at once.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The file format escapes backslashes itself, so four in this source are two in the file and one
// in the value read back.
const char* const UserReg = "WINE REGISTRY Version 2\r\n"
                            ";; All keys relative to \\\\User\\\\S-1-5-21\r\n"
                            "\r\n"
                            "#arch=win64\r\n"
                            "\r\n"
                            "[Software\\\\Gameware Development\\\\Creatures 2\\\\1.0] 1735600000\r\n"
                            "#time=1db5b2a1c3f0e00\r\n"
                            "@=\"default\"\r\n"
                            "\"Genetics Directory\"=\"C:\\\\Creatures 2\\\\Genetics\\\\\"\r\n"
                            "\"Quoted\"=\"say \\\"hi\\\" caf\\x00e9\"\r\n"
                            "\"Count\"=dword:0000000a\r\n"
                            "\"Expand\"=str(2):\"%HOME%\\\\x\"\r\n"
                            "\"Blob\"=hex:01,02,03,\\\r\n"
                            "  04,05\r\n"
                            "\"After Blob\"=\"still read\"\r\n"
                            "\r\n"
                            "[Software\\\\Empty] 1735600000\r\n";

} // namespace

TEST(WineRegistryText, reads_strings_numbers_and_defaults_without_regard_to_case)
{
    InMemoryUserRegistry registry;
    ASSERT_TRUE(ParseWineRegistryText(UserReg, registry));
    // The case differs from the file's on purpose: keys and value names are matched without regard
    // to it.
    const std::string key = "software\\GAMEWARE development\\Creatures 2\\1.0";
    EXPECT_EQ(registry.ReadText(key, ""), "default");
    EXPECT_EQ(registry.ReadText(key, "genetics directory"), "C:\\Creatures 2\\Genetics\\");
    EXPECT_EQ(registry.ReadText(key, "Quoted"), "say \"hi\" caf\xC3\xA9");
    // The digits after dword: are hexadecimal, so 0000000a is 10.
    EXPECT_EQ(registry.ReadNumber(key, "Count"), 10);
    // An expandable string is returned as stored, with %HOME% left in place.
    EXPECT_EQ(registry.ReadText(key, "Expand"), "%HOME%\\x");
    EXPECT_FALSE(registry.ReadText(key, "Blob"));
    // Blob runs over two lines, joined by the backslash at the end of the first. Reading the next
    // value shows that the continuation was taken as part of Blob.
    EXPECT_EQ(registry.ReadText(key, "After Blob"), "still read");
    EXPECT_TRUE(registry.HasKey("Software\\Empty"));
    EXPECT_FALSE(registry.HasValues("Software\\Empty"));
    // This key has no section of its own in the text; it exists only as the parent of a longer
    // path.
    EXPECT_TRUE(registry.HasSubkeys("Software\\Gameware Development"));
}

// The header decides before anything is stored: without it the parser returns false and the
// registry stays empty.
TEST(WineRegistryText, a_file_without_the_header_adds_nothing)
{
    InMemoryUserRegistry registry;
    EXPECT_FALSE(ParseWineRegistryText("REGEDIT4\n[Software\\\\A]\n\"x\"=\"y\"\n", registry));
    EXPECT_FALSE(ParseWineRegistryText("", registry));
    EXPECT_FALSE(registry.HasKey("Software\\A"));
}

TEST(WineRegistryText, malformed_lines_are_skipped)
{
    InMemoryUserRegistry registry;
    // Bad lines do not make the parser fail; it returns true and goes on with the next line. The
    // backslash before the bracket in the first section escapes it, so that header never closes
    // and no key is made.
    ASSERT_TRUE(ParseWineRegistryText("WINE REGISTRY Version 2\n"
                                      "\"Before any key\"=\"x\"\n"
                                      "[Software\\\\A\\] 1\n"
                                      "[Software\\\\B] 1\n"
                                      "\"Unclosed=\"x\"\n"
                                      "\"Bad number\"=dword:zz\n"
                                      "\"Open string\"=\"abc\n"
                                      "\"Good\"=\"yes\"\n",
                                      registry));
    EXPECT_FALSE(registry.HasKey("Software\\A"));
    EXPECT_FALSE(registry.ReadNumber("Software\\B", "Bad number"));
    EXPECT_FALSE(registry.ReadText("Software\\B", "Open string"));
    EXPECT_EQ(registry.ReadText("Software\\B", "Good"), "yes");
}

// C: becomes drive_c, and other letters go through dosdevices in lower case: D:\Disc gives
// dosdevices/d:/Disc. A value is mapped only if it is one letter and a colon, followed by a
// separator or nothing. Anything else, such as C:x, comes back unchanged.
TEST(WinePrefixPath, drive_paths_map_into_the_prefix)
{
    const std::filesystem::path prefix = "/home/u/.wine";
    const struct
    {
        std::string value;
        std::string expected;
    } cases[] = {
        {"C:\\Games\\C2\\", "/home/u/.wine/drive_c/Games/C2/"},
        {"c:/Games", "/home/u/.wine/drive_c/Games"},
        {"C:", "/home/u/.wine/drive_c"},
        {"D:\\Disc", "/home/u/.wine/dosdevices/d:/Disc"},
        {"Norn Town", "Norn Town"},
        {"CC:\\x", "CC:\\x"},
        {"1:\\x", "1:\\x"},
        {"C:x", "C:x"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(MapWinePrefixPath(test.value, prefix), test.expected) << test.value;
}

TEST(WineRegistryFile, paths_come_back_inside_the_prefix_and_missing_files_give_nothing)
{
    TempFolder prefix;
    WriteText(prefix.Path() / "user.reg", UserReg);
    const WineRegistry registry(prefix.Path() / "user.reg", prefix.Path());
    // Unlike the plain parser, WineRegistry maps text values that are drive paths, so the caller
    // gets a path of this system. Numbers are returned as they are.
    EXPECT_EQ(registry.ReadText("Software\\Gameware Development\\Creatures 2\\1.0", "Genetics Directory"),
              (prefix.Path() / "drive_c").string() + "/Creatures 2/Genetics/");
    EXPECT_EQ(registry.ReadNumber("Software\\Gameware Development\\Creatures 2\\1.0", "Count"), 10);

    // No system.reg was written here. Constructing the registry still succeeds, and it simply has
    // no keys.
    const WineRegistry missing(prefix.Path() / "system.reg", prefix.Path());
    EXPECT_FALSE(missing.HasKey("Software"));
}

TEST(WineRegistryFile, a_game_registered_under_wine_is_found_with_this_systems_separator)
{
    TempFolder prefix;
    WriteText(prefix.Path() / "user.reg", "WINE REGISTRY Version 2\n"
                                          "[Software\\\\Gameware Development\\\\Creatures 2\\\\1.0] 1\n"
                                          "\"Images Directory\"=\"C:\\\\C2\\\\Images\"\n");
    WineRegistry registry(prefix.Path() / "user.reg", prefix.Path());
    // Declared after the registry, so it is destroyed before the object it points to.
    const ScopedTestingHook installed(SetUserRegistryForTesting, &registry);
    // The stored value has no separator at its end, but the returned directory does.
    EXPECT_EQ(CreatureConnection::GetC1C2RegistryDirectory(2, "Images Directory"),
              (prefix.Path() / "drive_c").string() + "/C2/Images/");
}

TEST(WineRegistryText, utf16_strings_escapes_and_characters_beyond_the_basic_plane)
{
    InMemoryUserRegistry registry;
    ASSERT_TRUE(ParseWineRegistryText("WINE REGISTRY Version 2\n"
                                      "[Software\\\\A] 1\n"
                                      // "C:\x" then a zero unit and junk, as UTF-16 bytes.
                                      "\"Wide\"=hex(1):43,00,3a,00,5c,00,78,00,00,00,79,00\n"
                                      "\"Expandable\"=hex(2):25,00,\\\n  48,00,25,00,00,00\n"
                                      "\"Controls\"=\"\\a\\b\\e\\f\\v\"\n"
                                      // U+1F41B as its two surrogates, then one that lacks its pair.
                                      "\"Bug\"=\"\\xd83d\\xdc1b!\\xd83d\"\n"
                                      "\"Name\"=hex:4e,6f,72,6e,00,ff\n"
                                      "\"Broken\"=hex(1):4\n",
                                      registry));
    // Each pair of bytes is one unit, low byte first: 43,00 is C. The text ends at the zero unit,
    // so the 79,00 after it is dropped.
    EXPECT_EQ(registry.ReadText("Software\\A", "Wide"), "C:\\x");
    EXPECT_EQ(registry.ReadText("Software\\A", "Expandable"), "%H%");
    EXPECT_EQ(registry.ReadText("Software\\A", "Controls"), "\a\b\x1B\f\v");
    // The two escapes d83d and dc1b join into one character of four UTF-8 bytes; the last d83d has
    // no partner and becomes U+FFFD.
    EXPECT_EQ(registry.ReadText("Software\\A", "Bug"), "\xF0\x9F\x90\x9B!\xEF\xBF\xBD");
    // Binary data is no text, but a reader of any type gets its bytes.
    EXPECT_FALSE(registry.ReadText("Software\\A", "Name"));
    // The length is given because the value has a NUL inside; a plain literal would end after
    // "Norn".
    EXPECT_EQ(registry.ReadAnyValue("Software\\A", "Name"), std::string("Norn\0\xFF", 6));
    // One hex digit is not a complete value, so the entry is missing even for a reader that takes
    // any type.
    EXPECT_FALSE(registry.ReadAnyValue("Software\\A", "Broken"));
}

// The bytes spell "Norn Town" and a final NUL, which has to go before the name can be used in the
// World Switcher key. The world's own directory then wins over the one under Creatures 2\1.0.
TEST(WineRegistryFile, a_world_name_stored_as_binary_data_still_names_the_world)
{
    TempFolder prefix;
    WriteText(prefix.Path() / "user.reg",
              "WINE REGISTRY Version 2\n"
              "[Software\\\\Gameware Development\\\\Creatures 2\\\\Current World] 1\n"
              "\"Name\"=hex:4e,6f,72,6e,20,54,6f,77,6e,00\n"
              "[Software\\\\Gameware Development\\\\World Switcher\\\\Norn Town\\\\1.0] 1\n"
              "\"Genetics Directory\"=\"C:\\\\Worlds\\\\Norn Town\\\\Genetics\"\n"
              "[Software\\\\Gameware Development\\\\Creatures 2\\\\1.0] 1\n"
              "\"Genetics Directory\"=\"C:\\\\C2\\\\Genetics\"\n");
    WineRegistry registry(prefix.Path() / "user.reg", prefix.Path());
    SetUserRegistryForTesting(&registry);
    EXPECT_EQ(CreatureConnection::GetC1C2RegistryDirectory(2, "Genetics Directory"),
              (prefix.Path() / "drive_c").string() + "/Worlds/Norn Town/Genetics/");
    // The check above does not end the test when it fails, so this line is still reached. The
    // registry is a local, and the hook must not keep pointing to it.
    SetUserRegistryForTesting(nullptr);
}

namespace
{

// Members are built before the constructor body and destroyed after the destructor body, so the
// registry is alive for as long as it is installed. Each test gets a new, empty one.
struct MachineRegistryTest : testing::Test
{
    MachineRegistryTest() { SetMachineRegistryForTesting(&registry); }
    ~MachineRegistryTest() override { SetMachineRegistryForTesting(nullptr); }
    InMemoryUserRegistry registry;
};

} // namespace

TEST_F(MachineRegistryTest, installation_keys_are_read_from_the_32_bit_view)
{
    using CreatureConnection::ReadInstallRegistryDirectory;
    registry.SetText("Software\\CyberLife Technology\\Creatures 2\\1.0", "Genetics Directory", "C:\\Plain\\");
    EXPECT_EQ(ReadInstallRegistryDirectory("CyberLife Technology\\Creatures 2", "Genetics Directory"),
              "C:\\Plain\\");

    // A 64-bit registry: only the 32-bit view counts.
    registry.AddKey("Software\\Wow6432Node");
    // The plain value is still there, but once Wow6432Node exists it is ignored, not used as a
    // fallback.
    EXPECT_EQ(ReadInstallRegistryDirectory("CyberLife Technology\\Creatures 2", "Genetics Directory"), "");
    // The 14 characters are the whole path; the NUL and what follows have to be cut from the
    // result.
    registry.SetText("Software\\Wow6432Node\\CyberLife Technology\\Creatures 2\\1.0", "Genetics Directory",
                     std::string("C:\\C2\\Genetics", 14) + '\0' + "junk");
    EXPECT_EQ(ReadInstallRegistryDirectory("cyberlife technology\\creatures 2", "Genetics Directory"),
              "C:\\C2\\Genetics");
}
