// The help texts of the gene header, which every gene class shares but whose wording depends on
// what the gene does in the game.
#include <algorithm>
#include <initializer_list>

#include "registry/DocumentationBuilders.h"
#include "registry/GeneFieldRegistry.h"

using namespace FieldHelp;

namespace
{

using ClassList = std::initializer_list<std::string_view>;

// A copy of the row for the classes it names (the rows live only as long as their call); the last
// row of a table, naming none, is every other class's.
template <typename Row> Row RowFor(std::initializer_list<Row> rows, std::string_view className)
{
    // Rows are tried from the top and the first one listing the exact, case-sensitive name wins,
    // so a class that appears in two rows of a table gets the upper one. A row with an empty class
    // list matches nothing here, wherever it stands, because the inner search finds no element in
    // it.
    const auto named = std::ranges::find_if(
        rows, [&](const Row& row) { return std::ranges::find(row.classes, className) != row.classes.end(); });
    // The fallback is chosen by position and not by its empty list. A table therefore needs at
    // least one row, and the general row has to stay last: a named row added below it would hand
    // its own text to every class that isn't listed. For example, 'OrganGene' is in none of the
    // gene name lists, so it gets the last row of that table.
    return named != rows.end() ? *named : *(rows.end() - 1);
}

// Used where one wording serves all the games a text is registered for. Callers take the text out
// of the returned row in the same statement.
struct TextRow
{
    // Holds a view of an array made for the table, not the names themselves. A row copied out of
    // the table owns its strings, but this list ends with the table, so after the lookup only the
    // text members may be read.
    ClassList classes;
    std::string text;
};

// For wording that differs between all three games. The members are filled by position and share
// one type, so swapping two texts in a table still compiles and shows the help under the wrong
// game.
struct SwitchOnRow
{
    ClassList classes;
    std::string c1;
    std::string c2;
    std::string c3;
};

// Pairs a text with the games it is for. The value is passed on unchanged at registration, so it
// can be a single game such as C2, or a group such as C1C2 or AllGames.
struct GamesText
{
    std::uint8_t games;
    std::string text;
};

// Lets each class split the games in its own way. Every record becomes one registration, so a
// class needs as many records as it has different wordings.
struct GamesTextRow
{
    ClassList classes;
    // The records of one row should not share a game, or that game would get two texts for the
    // same setting. A game that no record names gets no text from this table.
    std::vector<GamesText> records;
};

// Holds the texts of the three sex choices together, because a note about the other sex must be
// worded to fit the choice: the male text speaks of what happens in females, and the female text
// the reverse.
struct SexGroup
{
    std::uint8_t games;
    std::string both;
    std::string male;
    std::string female;
};

// Like the other per-game rows, but each group leads to three registrations. A row with two groups
// gives six, and the Organ gene, with three groups, gives nine.
struct SexRow
{
    ClassList classes;
    std::vector<SexGroup> groups;
};

// Has no member for C1, as the organ entry is registered for C2 and C3 only.
struct OrganRow
{
    ClassList classes;
    std::string c2;
    std::string c3;
};

} // namespace

// Works in two stages. First it builds every table and picks the row for this class, then it
// registers the picked texts at the end, so a text added to a table shows up only if the closing
// calls pass it on. All tables are built on each call, including rows for other classes. An
// unlisted class name is no error: it gets the last row of each table.
void GeneFieldRegistry::RegisterHeaderDocumentation(const std::string& className)
{
    // Starts with a line break, so it can follow a complete sentence and still stand on its own
    // line. Texts that need the same words within a paragraph spell them out instead.
    const std::string_view lifeStageNote =
        "\nLife stages shown with parentheses require the Ostrand Edition.";
    const std::string general = "Selects the life stage when this gene takes effect.";
    // Has no space in front, unlike the notes below, because it is also used after an opening such
    // as 'In females, '. After a full sentence the caller has to put in a space, as the carry text
    // of the Reaction gene does.
    const std::string_view reactionNote = "'Current Reaction' receptors below it can instead bind to the "
                                          "nearest applicable reaction above them in "
                                          "the same organ at the same 'Switch On' stage.";
    // A complete sentence with its own leading space, to be added straight after a full stop. The
    // lower-case fragments further down say the same after 'In females,' or 'In males,'.
    const std::string_view renumberingNote =
        " The lobes after it are renumbered, changing their roles and dendrite connections.";
    const std::string_view tractNote =
        " Tracts that need this lobe aren't created if no matching lobe exists.";
    // Added to the C3 texts of the Genus gene for 'Switch On', the sex choices, carry and
    // 'Variant', so a change here alters all of them. The C1 and C2 texts don't use it.
    const std::string genusNote =
        Join({" Appearance genes need a Genus gene that switches on at the same stage.",
              " Species selection ignores this setting."});
    // A fragment without a subject. Each use puts 'the brain' or 'The brain' and a space before
    // it, so it must go on starting with a verb.
    const std::string_view brainOrganNote =
        "uses another applicable Brain Organ gene, or default values if none apply.";
    const std::string_view expressionNote = " An earlier gene for the same expression can still apply.";
    // The only note that depends on the class being registered. For 'PigmentBleedGene' it speaks
    // of Pigment Bleed genes; any other name gives 'Pigment', which is harmless because only the
    // rows of the two pigment classes use the note. Both can thus share a row and still get their
    // own wording.
    const std::string pigmentNote =
        Join({" If no ", className == "PigmentBleedGene" ? "Pigment Bleed" : "Pigment",
              " genes apply at a stage, the engine searches earlier stages."});
    // Stands in for the Brain Organ gene's C3 texts of 'Switch On', the three sex choices, carry
    // and 'Variant', so they all read alike.
    const std::string unused(BrainOrganUnusedText);
    // Ends at the full stop with no space after it, so the notes joined to it bring their own. It
    // is a view of a literal, which is why places that store it unchanged wrap it in std::string.
    const std::string_view male =
        "Applies this gene only to males. Females can still inherit it and pass it to offspring.";
    const std::string_view female =
        "Applies this gene only to females. Males can still inherit it and pass it to offspring.";
    const std::string both = "Applies this gene to both sexes.";
    // Serves the C1 and C2 texts of both the Appearance and the Genus gene. Their C3 texts differ,
    // as there the chosen stage counts.
    const std::string atBirth = "This gene takes effect at birth, regardless of this setting.";

    // The text is taken from the returned row within this statement, so nothing of the table is
    // needed afterwards. The wording is the same for every game, and it is registered once for all
    // of them.
    const std::string geneName =
        RowFor<TextRow>(
            {
                {{"ReactionGene"}, "Labels this reaction in Brannock without changing how it works."},
                {{"EmitterGene", "HalfLivesGene", "InitialConcentrationGene", "NeuroEmitterGene"},
                 "Changing the name doesn't change what the gene does."},
                {{"BrainOrganGene", "BrainTractGene", "ReceptorGene"}, "This name is only used in Brannock."},
                {{}, "Names this gene in Brannock. Changing the name doesn't change what the gene does."},
            },
            className)
            .text;

    // Named because C3 uses the same sentence with the life stage note added. C1 has its own text,
    // which matches on the source and the chemical only.
    const std::string emitterC2 =
        "Replaces an earlier emitter in this organ if 'Organ', 'Tissue', 'Locus' and 'Chemical' match.";
    // Used unchanged for C1 and C2 and with the life stage note for C3, so an edit here has to
    // hold for all three games.
    const std::string halfLives =
        "Sets every chemical's half-life at this stage, replacing earlier values. If several switch on at "
        "the same "
        "stage, the last in genome order is used. Until a Half-Lives gene switches on, every chemical decays "
        "completely at each biochemistry update.";
    const std::string concentration =
        "Selects the life stage when this gene sets the chemical's concentration.";
    // Builds the Instinct gene's text from the two parts that differ between games: a whole
    // sentence on when dreaming starts, without a space at its end, and the queue limit as text.
    // With '20' the closing part reads 'Only 20 instincts can wait at once. Extra genes are
    // skipped.'
    const auto instinct = [](std::string_view dreaming, std::string_view limit)
    {
        return Join({"Selects the life stage when this instinct is queued for learning during dreaming. ",
                     dreaming, " Only ", limit, " instincts can wait at once. Extra genes are skipped."});
    };
    const std::string_view c1c2Dreaming =
        "Dreaming starts during incubation. Stock scripts also start it during sleep.";
    // For C2 and C3 only. The Organ gene's C1 text is the general one.
    const std::string organCreated = "Ignored, including 'Never'. Organs are created at birth.";
    const std::string pigmentIgnores = "Pigment genes ignore 'Switch On', including 'Never'.";
    // The C3 text adds a sentence about receptors to this one, so it must stay true for all three
    // games and end with a full stop.
    const std::string reaction =
        "Selects the life stage when this reaction is added to the creature's biochemistry. "
        "Earlier reactions remain active.";
    const std::string receptorC2 = "Earlier receptors remain active when this one switches on.";
    // The whole row is kept, not one text, because its three strings are registered separately at
    // the end. Each row gives the texts in the order C1, C2, C3. Where games agree the same string
    // is repeated, since there is no fallback from one game to another: the Half-Lives row passes
    // its shared text twice and then the longer C3 form.
    const SwitchOnRow switchOn = RowFor<SwitchOnRow>(
        {
            {{"AppearanceGene"},
             atBirth,
             atBirth,
             Join({general, " A Genus gene must also take effect at that stage."})},
            {{"BrainLobeGene"},
             "Brain lobes are created at birth. Only genes set to 'Embryo' are used. Any other choice skips "
             "this "
             "lobe and renumbers the lobes after it, changing their roles and dendrite connections.",
             "Ignored, including 'Never'. Brain lobes are created at birth.",
             "Selects the stage when this lobe is added to the brain. Earlier tracts and instincts can't use "
             "it. "
             "Life stages shown with parentheses require the Ostrand Edition."},
            {{"BrainOrganGene"},
             general,
             "Only genes set to 'Embryo' are used. If several apply, the last in genome order sets all the "
             "values. "
             "If none apply, the brain uses default values.",
             unused},
            {{"BrainTractGene"},
             general,
             general,
             "Both lobes must exist at this stage, or the tract is never created. Lobes added later don't "
             "change its "
             "source or destination. 'Never' can still create the tract when ageing past 'Senile', just "
             "before "
             "death. Life stages shown with parentheses require the Ostrand Edition."},
            {{"EmitterGene"},
             "Replaces an earlier emitter reading the same source and producing the same chemical.",
             emitterC2,
             Join({emitterC2, lifeStageNote})},
            {{"FacialExpressionGene"},
             general,
             general,
             "The creature starts using this gene at this life stage. It remains in use until another gene "
             "for the "
             "same expression takes effect. If several take effect together, the last in genome order takes "
             "priority. Life stages shown with parentheses require the Ostrand Edition."},
            {{"GenusGene"},
             atBirth,
             atBirth,
             Join({"Selects the life stage when this gene sets the default body sprites and parent monikers.",
                   genusNote})},
            {{"HalfLivesGene"}, halfLives, halfLives, Join({halfLives, lifeStageNote})},
            {{"InitialConcentrationGene"},
             concentration,
             "Only genes set to 'Embryo' are used. They set the chemical's concentration at birth.",
             Join({concentration, lifeStageNote})},
            {{"InstinctGene"},
             instinct(c1c2Dreaming, "20"),
             instinct(c1c2Dreaming, "256"),
             instinct("The stock games start dreaming at hatching and during sleep.", "255")},
            {{"NeuroEmitterGene"},
             general,
             general,
             "Replaces an earlier neuroemitter reading the same neurons in the same rows. Missing and unused "
             "inputs "
             "match each other. The original engine ignores neuroemitters after the first Organ gene that "
             "isn't "
             "carried and applies to the creature's sex and 'Variant'.\nLife stages shown with parentheses "
             "require "
             "the Ostrand Edition."},
            {{"OrganGene"}, general, organCreated, organCreated},
            {{"PigmentBleedGene"},
             "Ignored, including 'Never'.",
             "Ignored, including 'Never'.",
             "Uses genes from the creature's current stage, or the nearest earlier stage with applicable "
             "genes."},
            {{"PigmentGene"},
             pigmentIgnores,
             pigmentIgnores,
             "Uses Pigment genes from the creature's current stage, or the nearest earlier stage with "
             "applicable "
             "genes. All three colors use the same stage."},
            {{"ReactionGene"},
             reaction,
             reaction,
             Join({reaction,
                   " Only 'Current Reaction' receptors with the same stage can control it.\nLife stages "
                   "shown with parentheses require the Ostrand Edition."})},
            {{"ReceptorGene"},
             "Replaces any receptor already setting the same value.",
             receptorC2,
             Join({receptorC2, lifeStageNote})},
            {{}, general, general, general},
        },
        className);

    // The Neuroemitter gene has its own row because it adds a remark on identical copies. Classes
    // such as 'ReceptorGene' that are in neither list get the general wording.
    const std::string duplicable =
        RowFor<TextRow>(
            {
                {{"NeuroEmitterGene"},
                 "When checked, breeding can give an offspring an extra copy of this gene. An "
                 "identical copy doesn't add another neuroemitter."},
                {{"EmitterGene", "ReactionGene", "HalfLivesGene", "InitialConcentrationGene"},
                 "When checked, breeding can give an offspring an extra copy of this gene."},
                {{}, "Allows breeding to give an offspring an extra copy of this gene."},
            },
            className)
            .text;

    // Shared by both records of the biochemistry row below, so that C3 differs from C1 and C2 only
    // by the sentence added at its end.
    const std::string checkedMutates =
        "When checked, this gene's values can mutate during breeding, including "
        "'Switch On'. 'Dup' and 'Cut' work independently.";
    // The number of records decides the number of 'Mut.' entries. 'EmitterGene' has two, one for
    // C1C2 and one for C3, which together cover each game once. 'BrainTractGene' and the unlisted
    // classes have a single record for all games.
    const GamesTextRow mutability = RowFor<GamesTextRow>(
        {
            {{"BrainTractGene"},
             {{AllGames,
               "Allows this gene's values, including 'Switch On', to mutate during breeding. 'Dup' and "
               "'Cut' work independently. The Ostrand Edition protects both 'Lobe ID' settings and "
               "'Variant' by default."}}},
            {{"EmitterGene", "ReactionGene", "HalfLivesGene", "InitialConcentrationGene", "NeuroEmitterGene"},
             {{C1C2, checkedMutates},
              {C3, Join({checkedMutates, " The Ostrand Edition protects 'Variant' by default."})}}},
            {{},
             {{AllGames,
               "Allows this gene's values to mutate during breeding, including its 'Switch On' setting. "
               "'Dup' and 'Cut' work independently of this checkbox."}}},
        },
        className);

    // Registered for C2 and C3 only, so the wording doesn't have to fit C1. Both rows point out
    // that zero still allows mutations and that 'Mut.' must be checked.
    const std::string degree =
        RowFor<TextRow>(
            {
                {{"BrainOrganGene", "BrainTractGene", "ReceptorGene", "EmitterGene", "ReactionGene",
                  "HalfLivesGene", "InitialConcentrationGene", "NeuroEmitterGene"},
                 "Higher values increase the chance of mutation during breeding. Zero still allows "
                 "mutations. Only "
                 "applies when 'Mut.' is checked."},
                {{},
                 "Sets how often this gene's values mutate during breeding. Higher values increase the "
                 "chance. Zero "
                 "still allows mutations. Only applies when 'Mut.' is checked."},
            },
            className)
            .text;

    // The two rows differ in wording only. The text is registered once for all games.
    const std::string removable =
        RowFor<TextRow>(
            {
                {{"EmitterGene", "ReactionGene", "HalfLivesGene", "InitialConcentrationGene",
                  "NeuroEmitterGene"},
                 "When checked, breeding can leave this gene out of an offspring's genome."},
                {{}, "Allows breeding to leave this gene out of an offspring's genome."},
            },
            className)
            .text;

    // Continues a sentence: it starts with a space and a small letter because it follows 'In
    // females,' or 'In males,'. The sentence form of this note, used for carry, would not fit
    // there.
    const std::string_view lobesRenumbered =
        " the lobes after it are renumbered, changing their roles and dendrite "
        "connections.";
    // The C3 counterpart of the fragment above, joined in the same way. The carry and 'Variant'
    // texts use the full sentence instead.
    const std::string_view tractsNotCreated =
        " tracts that need this lobe aren't created if no matching lobe exists.";
    // Shorter than the general male text, as it leaves out passing the gene to offspring. The
    // Initial Concentration gene uses it as it is; the Reaction gene adds a note to it for C3.
    const std::string_view reactionMale = "Applies this gene only to males. Females can still inherit it.";
    const std::string_view reactionFemale = "Applies this gene only to females. Males can still inherit it.";
    // The two Organ fragments differ by game: in C2 the genes that follow an organ left out are
    // skipped, in C3 they move to another organ. Using the wrong one would tell the user the
    // opposite of what the rest of that game's texts say.
    const std::string_view organSkipped = "following receptor, emitter and reaction genes are skipped.";
    const std::string_view organJoins = "following receptor, emitter and reaction genes join the preceding "
                                        "applicable organ, or the body if there "
                                        "is none.";
    // The group for classes without wording of their own. It covers all games at once, so such a
    // class ends up with three entries and no split by game.
    const SexGroup plain = {AllGames, both, std::string(male), std::string(female)};
    // In each group the order is both, male, female, and the notes are crossed: a male text is
    // followed by what happens in females. When a class needs different words for one game, all
    // three texts have to be given again for that game, even if 'both' stays the same.
    const SexRow sex = RowFor<SexRow>(
        {
            {{"BrainLobeGene"},
             {{C1C2, both, Join({male, " In females,", lobesRenumbered}),
               Join({female, " In males,", lobesRenumbered})},
              {C3, both, Join({male, " In females,", tractsNotCreated}),
               Join({female, " In males,", tractsNotCreated})}}},
            {{"BrainOrganGene"},
             {{C1C2, both, Join({male, " In females, the brain ", brainOrganNote}),
               Join({female, " In males, the brain ", brainOrganNote})},
              {C3, unused, unused, unused}}},
            {{"FacialExpressionGene"},
             {{C1C2, both, std::string(male), std::string(female)},
              {C3, both, Join({male, expressionNote}), Join({female, expressionNote})}}},
            {{"GenusGene"},
             {{C1C2, both, std::string(male), std::string(female)},
              {C3, Join({both, genusNote}), Join({male, genusNote}), Join({female, genusNote})}}},
            {{"HalfLivesGene"},
             {{AllGames, both,
               "Only males use this gene. Females keep their existing half-lives and can still inherit it.",
               "Only females use this gene. Males keep their existing half-lives and can still inherit "
               "it."}}},
            {{"InitialConcentrationGene"},
             {{AllGames, both, std::string(reactionMale), std::string(reactionFemale)}}},
            {{"NeuroEmitterGene"},
             {{AllGames, both,
               "Only males use this gene. Females keep any earlier neuroemitter and can still inherit this "
               "gene.",
               "Only females use this gene. Males keep any earlier neuroemitter and can still inherit this "
               "gene."}}},
            {{"OrganGene"},
             {{C1, both, std::string(male), std::string(female)},
              {C2, both,
               Join({"Creates this organ only in males. In females, ", organSkipped,
                     " Females can still inherit these genes."}),
               Join({"Creates this organ only in females. In males, ", organSkipped,
                     " Males can still inherit these genes."})},
              {C3, both,
               Join({"Creates this organ only in males. In females, ", organJoins,
                     " Females can still inherit these genes."}),
               Join({"Creates this organ only in females. In males, ", organJoins,
                     " Males can still inherit these genes."})}}},
            {{"PigmentBleedGene", "PigmentGene"},
             {{C1C2, both, std::string(male), std::string(female)},
              {C3, both, Join({male, pigmentNote}), Join({female, pigmentNote})}}},
            {{"ReactionGene"},
             {{C1C2, both, std::string(reactionMale), std::string(reactionFemale)},
              {C3, both, Join({reactionMale, " In females, ", reactionNote}),
               Join({reactionFemale, " In males, ", reactionNote})}}},
            {{}, {plain}},
        },
        className);

    // The general carry text. The Genus and Pigment genes use it too, for C2, and the Pigment gene
    // puts the search for earlier stages after it for C3.
    const std::string notExpressed = "Prevents this gene from taking effect. Offspring can still inherit it.";
    // A full sentence that can stand alone or take a note. The Brain Lobe and Pigment Bleed rows
    // open with it, as their other words only add what follows from skipping the gene.
    const std::string_view stillInherits = "Offspring can still inherit this gene.";
    const std::string_view reactionUnused =
        "When checked, this reaction isn't used. Offspring can still inherit the gene.";
    // No record here names C1, so carry has no text for that game. The Neuroemitter and Facial
    // Expression rows have a C3 record only and so give C2 none either: a class that has its own
    // row gets nothing from the general row to fill a gap.
    const GamesTextRow carry = RowFor<GamesTextRow>(
        {
            {{"EmitterGene"},
             {{C2C3,
               "When checked, this gene is skipped. Earlier emitters can still apply. Offspring can still "
               "inherit it."}}},
            {{"HalfLivesGene"},
             {{C2C3,
               "When checked, existing half-lives stay in use. Offspring can still inherit this gene."}}},
            {{"InitialConcentrationGene"},
             {{C2C3, "When checked, this gene doesn't set the chemical's concentration. Offspring can still "
                     "inherit "
                     "it."}}},
            {{"NeuroEmitterGene"},
             {{C3,
               "When checked, this gene doesn't replace an earlier neuroemitter. Offspring can still inherit "
               "it."}}},
            {{"FacialExpressionGene"},
             {{C3, "Doesn't disable the facial expression itself. Earlier genes for the same face can still "
                   "apply. "
                   "Offspring can still inherit this gene."}}},
            {{"BrainLobeGene"},
             {{C2, Join({stillInherits, renumberingNote})}, {C3, Join({stillInherits, tractNote})}}},
            {{"BrainOrganGene"},
             {{C2, Join({"Offspring can still inherit this gene. The brain ", brainOrganNote})},
              {C3, unused}}},
            {{"GenusGene"},
             {{C2, notExpressed},
              {C3,
               Join(
                   {"Prevents this gene from setting the default body sprites and parent monikers. Offspring "
                    "can still inherit it.",
                    genusNote})}}},
            {{"OrganGene"},
             {{C2,
               "Following receptor, emitter and reaction genes are also skipped. Offspring can still inherit "
               "these genes."},
              {C3, "Following receptor, emitter and reaction genes join the preceding applicable organ, or "
                   "the body "
                   "if there is none. Offspring can still inherit these genes."}}},
            {{"PigmentBleedGene"},
             {{C2, std::string(stillInherits)}, {C3, Join({stillInherits, pigmentNote})}}},
            {{"PigmentGene"}, {{C2, notExpressed}, {C3, Join({notExpressed, pigmentNote})}}},
            {{"ReactionGene"},
             {{C2, std::string(reactionUnused)}, {C3, Join({reactionUnused, " ", reactionNote})}}},
            {{}, {{C2C3, notExpressed}}},
        },
        className);

    // The opening of most 'Variant' texts. It has to remain a complete statement, since four
    // classes show it with nothing added.
    const std::string_view everyCreature =
        "0 applies to every creature. Values 1-8 apply only to creatures assigned that variant at birth.";
    // Registered for C3 only, so notes that hold just for C3 can be added without a split by game.
    // The Brain Lobe text, for instance, is the shared opening followed by the sentence on tracts
    // that aren't created.
    const std::string variant =
        RowFor<TextRow>(
            {
                {{"BrainTractGene", "EmitterGene", "InitialConcentrationGene", "ReceptorGene"},
                 std::string(everyCreature)},
                {{"BrainLobeGene"}, Join({everyCreature, tractNote})},
                {{"BrainOrganGene"}, unused},
                {{"FacialExpressionGene"}, Join({everyCreature, expressionNote})},
                {{"GenusGene"},
                 Join({"Applies this gene only to creatures with the matching expression variant (1-8). 0 "
                       "applies to all "
                       "variants.",
                       genusNote})},
                {{"HalfLivesGene"}, Join({everyCreature, " Other variants keep their existing half-lives."})},
                {{"NeuroEmitterGene"},
                 Join({everyCreature, " Other variants keep any earlier neuroemitter."})},
                {{"OrganGene"},
                 "0 applies to every creature. Values 1-8 require the variant assigned to the creature at "
                 "birth. In other "
                 "variants, following receptor, emitter and reaction genes join the preceding applicable "
                 "organ, or the "
                 "body if there is none."},
                {{"PigmentBleedGene", "PigmentGene"}, Join({everyCreature, pigmentNote})},
                {{"ReactionGene"},
                 Join({"Values 1-8 restrict this reaction to creatures assigned that variant at birth. Zero "
                       "applies to "
                       "every creature. In other variants, ",
                       reactionNote})},
                {{},
                 "Applies this gene only to creatures with the matching expression variant (1-8). 0 applies "
                 "to all "
                 "variants. Each creature is assigned an expression variant at birth."},
            },
            className)
            .text;

    // Ends with two line breaks, which leave a blank line between what a click does and how the
    // organ affects the gene. The openings for emitters and reactions do the same.
    const std::string_view receptorOrgan =
        "Click to edit, or right-click to show in the Gene Editor. '[no organ]' means the body.\n\n";
    // Begins with a line break and is joined last, so it forms the closing line of both receptor
    // texts.
    const std::string_view receptorFailed = "\nFailed organs stop regular receptor updates.";
    const std::string_view emitterOrgan =
        "Click an Organ gene to edit it, or right-click to show it in the Gene "
        "Editor. '[no organ]' means the body.\n\n";
    const std::string_view reactionOrgan =
        "This organ runs the reaction. Regular runs need its clock to fill and enough ATP. Click to edit, or "
        "right-click to show in the Gene Editor. '[no organ]' means the body.\n\n";
    // Only receptors, emitters and reactions have organ texts. The wording for each comes in two
    // versions because an excluded organ has different results: in C2 the gene is skipped with its
    // organ, in C3 it moves to the preceding applicable organ or the body.
    const OrganRow organ = RowFor<OrganRow>(
        {
            {{"ReceptorGene"},
             Join({receptorOrgan,
                   "Organs excluded by sex or carry also skip this receptor.\n\nRegular receptor updates "
                   "need the "
                   "organ's clock to run and enough ATP.\nBirth, new life stages and loading also update "
                   "receptors "
                   "without ATP.",
                   receptorFailed}),
             Join({receptorOrgan,
                   "Organs excluded by sex, carry or 'Variant' move this receptor to the preceding "
                   "applicable organ, "
                   "or the body.\n\nReceptors update when the organ's clock runs, even without ATP.\n'Clock "
                   "Rate' "
                   "receptors also update between organ runs.",
                   receptorFailed})},
            {{"EmitterGene"},
             Join({emitterOrgan, "Organs excluded by sex or carry also skip this emitter.\n\nRegular emitter "
                                 "checks need the "
                                 "organ's clock to run and enough ATP.\nBirth, new life stages and loading "
                                 "also check emitters "
                                 "without ATP.\nFailed organs stop regular emitter checks."}),
             Join({emitterOrgan,
                   "Organs excluded by sex, carry or 'Variant' move this emitter to the preceding "
                   "applicable organ, or the body.\n\nEmitter checks need the organ's clock to run and "
                   "enough ATP.\nFailed organs stop them."})},
            {{"ReactionGene"},
             Join({reactionOrgan,
                   "Organs excluded by sex or carry also skip this reaction.\n\nBirth, new life stages and "
                   "loading "
                   "also run reactions with a 'Rate' below 64 once, without ATP.\nFailed organs stop regular "
                   "reactions."}),
             Join({reactionOrgan,
                   "Organs excluded by sex, carry or 'Variant' move this reaction to the preceding "
                   "applicable organ, or the body.\n\nFailed organs stop them."})},
            {{}, "", ""},
        },
        className);

    const std::string section = "Gene Header";
    // Fills in what all entries share, the section, the class and the targets, so that each call
    // below gives only what differs. The two key lists have the same type and stand side by side:
    // the first takes keys of gene fields, such as 'switch_on', the second takes keys such as
    // 'header/organ'. Swapped lists would still compile.
    const auto add = [&](std::string label, std::uint8_t games, std::vector<std::string> fieldKeys,
                         std::vector<std::string> extraKeys, std::string text)
    {
        RegisterFieldDocumentation(className, {section, std::move(label), games, AllTargets,
                                               std::move(fieldKeys), std::move(extraKeys), std::move(text)});
    };
    // Passes no field key; the entry is tied to the caption of the header by its extra key alone.
    // The organ entries below work the same way.
    add("Gene name", AllGames, {}, {"header/caption"}, geneName);
    // The three 'Switch On' entries share label and key and differ only in game and text, so each
    // game must be named once.
    add("Switch On", C1, {"switch_on"}, {}, switchOn.c1);
    add("Switch On", C2, {"switch_on"}, {}, switchOn.c2);
    add("Switch On", C3, {"switch_on"}, {}, switchOn.c3);
    add("Dup", AllGames, {"is_duplicable"}, {}, duplicable);
    // One entry for each record of the chosen row, so the split by game is made in the table and
    // this loop needs no change when a row gains a record.
    for (const GamesText& record : mutability.records)
        add("Mut.", record.games, {"is_mutable"}, {}, record.text);
    add("Degree", C2C3, {"mutability_degree"}, {}, degree);
    add("Cut", AllGames, {"is_removable"}, {}, removable);
    // The three choices of a group go in together under the same games. 'B' has a key with a path
    // because it is one option of the sex setting, while 'M' and 'F' use the keys of their own
    // flags.
    for (const SexGroup& group : sex.groups)
    {
        add("B", group.games, {"sex_restriction/both"}, {}, group.both);
        add("M", group.games, {"is_male_only"}, {}, group.male);
        add("F", group.games, {"is_female_only"}, {}, group.female);
    }
    // Covers only the games named in the chosen records, which for some classes is C3 alone.
    for (const GamesText& record : carry.records)
        add("Do not express (carry)", record.games, {"is_ignored"}, {}, record.text);
    add("Variant", C3, {"expression_variant"}, {}, variant);
    // One test on the C2 text decides for both games. A new row must therefore fill in the C2
    // text, or its C3 text would not be registered either.
    if (!organ.c2.empty())
    {
        add("Organ", C2, {}, {"header/organ"}, organ.c2);
        add("Organ", C3, {}, {"header/organ"}, organ.c3);
    }
}
