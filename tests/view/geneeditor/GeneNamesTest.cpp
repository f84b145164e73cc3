/*
 * Checks the texts under which a gene is shown: display name, category and type label. A table
 * sends bare header numbers through the naming functions, and later tests add what a genome's
 * captions and the shared name store contribute. A generated name gives way to a caption held by
 * the genome that is passed in. The pose test writes to the shared store and resets it at the end,
 * so that its names do not reach other tests.
 */
#include "view/geneeditor/GeneNames.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"

namespace
{
// A gene of any (type, subtype): a receptor object with its header numbers changed.
std::unique_ptr<Gene> MakeHeader(int type, int subtype, int id)
{
    // Naming has to go by the header numbers here, since the object stays a ReceptorGene whatever
    // type is asked for. The casts keep one byte, so the arguments must lie within 0 to 255.
    auto gene = std::make_unique<ReceptorGene>();
    gene->SetType(static_cast<std::uint8_t>(type));
    gene->SetSubtype(static_cast<std::uint8_t>(subtype));
    gene->SetId(static_cast<std::uint8_t>(id));
    return gene;
}

struct NameCase
{
    int type;
    int subtype;
    int id;
    const char* displayName;
    const char* category;
};

// IDs are padded to four digits. An unknown subtype keeps its type's name, as {0, 5} gives "Brain
// gene 5", while an unknown type shows both numbers, as {7, 1} gives "Type 7.1". Name and category
// have their own wordings, such as "Half-lives" beside "Halflives".
const NameCase NameCases[] = {
    {0, 0, 7, "0007 Brain Lobe", "Brain: Lobe"},
    {0, 0, 123, "0123 Brain Lobe", "Brain: Lobe"},
    {0, 2, 1, "0001 Brain Tract", "Brain: Tract"},
    {0, 5, 2, "0002 Brain gene 5", "Brain: Unknown"},
    {1, 3, 4, "0004 Half-lives", "Biochemistry: Halflives"},
    {1, 5, 4, "0004 Neuro-emitter", "Biochemistry: Neuroemitter"},
    {1, 9, 4, "0004 Biochemistry 9", "Biochemistry: Unknown"},
    {2, 1, 0, "0000 Genus (Header)", "Creature: Genus"},
    {2, 12, 8, "0008 Creature 12", "Creature: Unknown"},
    {3, 4, 9, "0009 Organ", "Organ: Organ"},
    {7, 1, 3, "0003 Type 7.1", "Type 7: Subtype 1"},
};
} // namespace

TEST(GeneNames, GeneratedNamesAndCategoriesFollowTypeAndSubtype)
{
    for (const NameCase& entry : NameCases)
    {
        SCOPED_TRACE(entry.displayName);
        auto gene = MakeHeader(entry.type, entry.subtype, entry.id);
        EXPECT_EQ(FormatGeneDisplayName(gene.get(), nullptr), entry.displayName);
        EXPECT_EQ(GetGeneTypeCategoryName(gene.get()), entry.category);
    }
    // A null gene is allowed and gives a fixed text.
    EXPECT_EQ(FormatGeneDisplayName(nullptr, nullptr), "Unknown gene");
    EXPECT_EQ(GetGeneTypeCategoryName(nullptr), "Unknown");
}

TEST(GeneNames, CaptionOfThePageGenomeIsTheWholeName)
{
    Genome genome;
    genome.SetGameVersion(C3());
    auto receptor = std::make_unique<ReceptorGene>();
    receptor->SetId(12);
    // The pointer is taken before the move, because the genome owns the gene from AddGene on and
    // the unique_ptr is empty afterwards.
    Gene* added = receptor.get();
    genome.AddGene(std::move(receptor));
    EXPECT_EQ(FormatGeneDisplayName(added, &genome), "0012 Receptor");
    // The note is stored under type 1, subtype 0 and ID 12, the receptor's own header numbers. Its
    // caption replaces the generated name entirely, including the ID in front.
    genome.GetAnnotations().SetNote(1, 0, 12, "Hunger sensor", "");
    EXPECT_EQ(FormatGeneDisplayName(added, &genome), "Hunger sensor");
    // Another genome's captions do not name it.
    Genome other;
    EXPECT_EQ(FormatGeneDisplayName(added, &other), "0012 Receptor");
}

TEST(GeneNames, TypeLabelsNameTheSubtypeAndWithDetailTheChemicalOrPose)
{
    auto unknownType = MakeHeader(5, 2, 0);
    EXPECT_EQ(FormatGeneTypeLabel(*unknownType, true), "<unknown type 5>: <ignored 2>");
    auto unknownSubtype = MakeHeader(0, 5, 0);
    EXPECT_EQ(FormatGeneTypeLabel(*unknownSubtype, false), "Brain: <unknown id5>");

    ReceptorGene receptor;
    receptor.SetChemical(5);
    const std::string plain = FormatGeneTypeLabel(receptor, false);
    EXPECT_EQ(plain, "Biochemistry: " + std::string(FindGeneTypeInfo(1, 0)->subtypeName));
    const std::string chemical = GetChemicalName(5, nullptr);
    // Without a chemical name the text expected below would end in empty brackets, so the test
    // stops here in that case.
    ASSERT_FALSE(chemical.empty());
    EXPECT_EQ(FormatGeneTypeLabel(receptor, true), plain + " (" + chemical + ")");

    // A receptor's numbers on a lobe object give no chemical.
    BrainLobeGene lobe;
    // With type 1 the lobe's header reads like a receptor's, so the label matches the plain one,
    // but detail adds nothing.
    lobe.SetType(1);
    EXPECT_EQ(FormatGeneTypeLabel(lobe, true), plain);
}

TEST(GeneNames, PoseDetailOnlyForAPoseNamedOtherThanByItsNumber)
{
    Genome genome;
    genome.SetGameVersion(C3());
    auto pose = std::make_unique<PoseGene>();
    PoseGene* added = pose.get();
    genome.AddGene(std::move(pose));
    VersionNameDataStore& names = VersionNameDataStore::Instance();
    // Pose 4 is named by its own number, which would tell the reader nothing new, so the label
    // leaves it out. Pose 5 has a real name and shows it.
    names.SetPoseName(C3(), 4, "4");
    names.SetPoseName(C3(), 5, "Wave");
    added->SetPoseNumber(4);
    EXPECT_EQ(FormatGeneTypeLabel(*added, true), "Creature: Pose");
    added->SetPoseNumber(5);
    EXPECT_EQ(FormatGeneTypeLabel(*added, true), "Creature: Pose (Wave)");
    names.Reset();
}
