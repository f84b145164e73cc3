/*
 * Reads and writes the brain organ gene's byte fields by their registry keys. A stored byte shows
 * as a share of 255, so 128 gives 0.502, until the byte display is switched on. Writing one field
 * must leave its neighbours equal to a copy taken beforehand.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainOrganGene.h"
#include "support/RegisteredFields.h"
#include "support/ScopedSettings.h"

namespace
{

TEST(BrainOrganFields, bytes_show_as_fractions_or_as_bytes)
{
    FieldProbe<BrainOrganGene> organ;
    organ.Set("clock_rate", std::uint8_t{128});
    organ.Set("lt_rate_change", std::uint8_t{0});
    ScopedSettings settings;
    EXPECT_EQ(organ.Text("clock_rate"), "0.502");
    EXPECT_EQ(organ.Text("lt_rate_change"), "0.000");
    settings.ShowBytesInsteadOfFloats(true);
    EXPECT_EQ(organ.Text("clock_rate"), "128");
    EXPECT_EQ(organ.Text("lt_rate_change"), "0");
    // Typed text is a byte whatever the display.
    EXPECT_EQ(organ.ParseAs<std::uint8_t>("lt_rate_change", "300"), 255);
    // Numbers outside a byte are clamped at both ends, not wrapped: 300 above gives 255 rather
    // than 44.
    EXPECT_EQ(organ.ParseAs<std::uint8_t>("lt_rate_change", "-3"), 0);
}

TEST(BrainOrganFields, each_field_writes_its_own_byte)
{
    FieldProbe<BrainOrganGene> organ(2);
    const BrainOrganGene before = *organ.gene;
    organ.Set("life_force", std::uint8_t{255});
    EXPECT_EQ(organ.gene->lifeForce, 255);
    EXPECT_EQ(organ.gene->clockRate, before.clockRate);
    EXPECT_EQ(organ.gene->longTermRateChange, before.longTermRateChange);
    EXPECT_EQ(organ.gene->biotickStart, before.biotickStart);
    EXPECT_EQ(organ.gene->atpDamageCoefficient, before.atpDamageCoefficient);
    // The setter wants exactly a std::uint8_t, so an int32_t throws even though 5 would fit.
    EXPECT_THROW(organ.Set("atp_damage_coefficient", std::int32_t{5}), std::bad_any_cast);
    EXPECT_EQ(organ.gene->atpDamageCoefficient, before.atpDamageCoefficient);
}

} // namespace
