/*
 * Checks the genus and moniker fields of a genus gene, reached by key through FieldProbe. Covered
 * are the conversion between numbers and names, the values that Set refuses, and the moniker
 * length each generation allows.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/GenusGene.h"
#include "support/RegisteredFields.h"

namespace
{

using Genus = FieldProbe<GenusGene>;

TEST(GenusFields, species_are_named_and_read_back)
{
    Genus genus;
    const struct
    {
        std::int32_t number;
        const char* text;
    } names[] = {{0, "Norn"}, {1, "Grendel"}, {2, "Ettin"}, {3, "Geat"}, {7, "Unknown (7)"}};
    for (const auto& c : names)
        EXPECT_EQ(genus.Format("genus", c.number), c.text) << c.number;
    // The field expects a std::int32_t; to std::any a byte with the same number is another type.
    EXPECT_THROW(genus.Format("genus", std::uint8_t{1}), std::bad_any_cast);

    // Names must match in case, otherwise the text is read as a number: "grendel" has no digits
    // and gives 0, "5x" gives its leading 5. Parsing lets 5 through; the range is checked by Set.
    const struct
    {
        const char* text;
        std::int32_t number;
    } texts[] = {{"Grendel", 1}, {"grendel", 0}, {"Geat", 3}, {"geat", 0}, {"5x", 5}, {" 2", 2}};
    for (const auto& c : texts)
        EXPECT_EQ(genus.ParseAs<std::int32_t>("genus", c.text), c.number) << c.text;
    EXPECT_EQ(genus.Field("genus").choices.size(), 4u);
}

// The DNA holds the four species; a byte it would fold is refused.
TEST(GenusFields, species_takes_the_four_the_dna_holds)
{
    Genus genus;
    genus.Set("genus", std::int32_t{3});
    EXPECT_EQ(genus.gene->GetGenus(), 3);
    // 4 is the first number past the species, while 300 and -1 do not fit into a byte at all.
    for (const std::int32_t refused : {4, 300, -1})
        EXPECT_THROW(genus.Set("genus", refused), FieldValueRefused) << refused;
    EXPECT_THROW(genus.Set("genus", std::uint8_t{1}), std::bad_any_cast);
    EXPECT_EQ(genus.gene->GetGenus(), 3);
}

// A moniker takes what the generation's DNA keeps of it: no more characters, and nothing after
// a NUL, which ends it there.
TEST(GenusFields, monikers_take_what_the_generation_keeps)
{
    for (const int generation : {1, 2, 3})
    {
        Genus genus(generation);
        const std::size_t length = generation == 3 ? 32 : 4;
        const std::string longest(length, 'M');
        genus.Set("mum", longest);
        EXPECT_EQ(genus.GetAs<std::string>("mum"), longest) << generation;
        // Four characters fit the limit in all three generations.
        genus.Set("dad", std::string("ADAM"));
        EXPECT_EQ(genus.Text("dad"), "ADAM") << generation;
        EXPECT_EQ(genus.Field("mum").maxLength, static_cast<std::int32_t>(length)) << generation;
        EXPECT_EQ(genus.Field("dad").maxLength, static_cast<std::int32_t>(length)) << generation;
        EXPECT_THROW(genus.Set("mum", longest + "M"), FieldValueRefused) << generation;
        // The explicit length keeps the NUL and the C; without it the string would end as "AB" and
        // the case would not be tested.
        EXPECT_THROW(genus.Set("mum", std::string("AB\0C", 4)), FieldValueRefused) << generation;
        EXPECT_THROW(genus.Set("mum", std::int32_t{1}), std::bad_any_cast);
        // The refused calls above left the earlier value in place.
        EXPECT_EQ(genus.gene->GetMum(), longest);
    }
}

} // namespace
