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
    EXPECT_THROW(genus.Format("genus", std::uint8_t{1}), std::bad_any_cast);

    const struct
    {
        const char* text;
        std::int32_t number;
    } texts[] = {{"Grendel", 1}, {"grendel", 0}, {"Geat", 3}, {"geat", 0}, {"5x", 5}, {" 2", 2}};
    for (const auto& c : texts)
        EXPECT_EQ(genus.ParseAs<std::int32_t>("genus", c.text), c.number) << c.text;
    EXPECT_EQ(genus.Field("genus").choices.size(), 4u);
}

TEST(GenusFields, species_keeps_the_low_byte_of_what_it_is_given)
{
    Genus genus;
    genus.Set("genus", std::int32_t{300});
    EXPECT_EQ(genus.gene->GetGenus(), 44);
    genus.Set("genus", std::int32_t{-1});
    EXPECT_EQ(genus.GetAs<std::int32_t>("genus"), 255);
    EXPECT_THROW(genus.Set("genus", std::uint8_t{1}), std::bad_any_cast);
    EXPECT_EQ(genus.gene->GetGenus(), 255);
}

TEST(GenusFields, monikers_are_stored_whole_and_edited_as_long_as_the_generation_keeps_them)
{
    for (const int generation : {1, 2, 3})
    {
        Genus genus(generation);
        const std::string long40(40, 'M');
        genus.Set("mum", long40);
        EXPECT_EQ(genus.GetAs<std::string>("mum"), long40) << generation;
        genus.Set("dad", std::string("ADAM"));
        EXPECT_EQ(genus.Text("dad"), "ADAM") << generation;
        const int length = generation == 3 ? 32 : 4;
        EXPECT_EQ(genus.Field("mum").maxLength, length) << generation;
        EXPECT_EQ(genus.Field("dad").maxLength, length) << generation;
        EXPECT_THROW(genus.Set("mum", std::int32_t{1}), std::bad_any_cast);
        EXPECT_EQ(genus.gene->GetMum(), long40);
    }
}

} // namespace
