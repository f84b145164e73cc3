/*
 * Turns the organ, tissue and locus numbers of receptors and emitters into display names and
 * "locus/..." keys, and searches a genome backwards for the reaction gene that a position belongs
 * to. Names come by three paths: lists fixed per generation and built once, the DNA3 brain worked
 * out at each call from the variable names, and the DNA1/DNA2 brain worked out from a genome's
 * lobes through a LocusBrainSource. The key functions use the same lists to bound the locus before
 * they index their key arrays, so the order and length of a list and the numbers tested in those
 * functions must change together.
 */
#include "model/LocusNames.h"

#include <map>
#include <span>
#include <tuple>

#include "model/BrainLobeHelpers.h"
#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"

// Indexed by emitter locus in the sensorimotor tissue, so the order must match the first fourteen
// names of SensorimotorEmitterLoci: locus 5 is "Crowdedness" there and "locus/crowdedness" here.
const std::array<std::string_view, 14> LocusKeyTable{
    "locus/constant",    "locus/asleep",    "locus/cold",        "locus/hot",     "locus/light",
    "locus/crowdedness", "locus/radiation", "locus/time_of_day", "locus/season",  "locus/air_quality",
    "locus/upslope",     "locus/downslope", "locus/headwind",    "locus/tailwind"};

namespace
{

// Organ numbers as the genes store them. An organ outside these four has no list, so its loci are
// named by number and its key is plain "locus".
constexpr int BrainOrgan = 0;
constexpr int CreatureOrgan = 1;
constexpr int CurrentOrgan = 2;
constexpr int CurrentReaction = 3;

// A tissue of the creature organ; CreatureLoci and both key functions switch on it.
constexpr int SensorimotorTissue = 4;

// Generations as the lists know them: 1, 2, and 3 for everything else.
int Generation(const GameVersion* version)
{
    // A missing version counts as 3, so a genome without one gets the later engine's lists.
    const int number = version ? version->GetVersionNumber() : 3;
    return number == 1 || number == 2 ? number : 3;
}

// False without a version, which sends such a genome down the DNA3 brain path, in step with
// Generation.
bool IsOldBrain(const GameVersion* version)
{
    return version && version->GetVersionNumber() <= 2;
}

// Both ends are included: 0 to 7 gives eight names, and a last below first gives none.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "")
{
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// The two arguments must be different vectors, as inserting a vector's own range into itself is
// undefined.
void Append(std::vector<std::string>& names, const std::vector<std::string>& more)
{
    names.insert(names.end(), more.begin(), more.end());
}

std::vector<std::string> Copy(std::span<const std::string_view> table)
{
    return std::vector<std::string>(table.begin(), table.end());
}

// The fixed head of a DNA1/DNA2 brain list, before the cells.
std::vector<std::string> OldBrainHead(LocusKind kind, int generation)
{
    // The head's length decides where the cells start: 3 entries for emitters, and for receptors
    // 13 plus the chemicals, which makes 17 in DNA1 and 19 in DNA2. GetEmitterLocusKey relies on
    // the three emitter entries.
    if (kind == LocusKind::Emitter)
        return {"Lobe Activity", "# Loose dens/cells type 0", "# Loose dens/cells type 1"};
    std::vector<std::string> names{"Threshold",
                                   "Leakage",
                                   "Rest State",
                                   "Den(0) relax susceptibility",
                                   "Den(0) relax STW",
                                   "Den(0) relax LTW",
                                   "Den(0) Strength gain rate",
                                   "Den(0) Strength loss rate",
                                   "Den(1) relax susceptibility",
                                   "Den(1) relax STW",
                                   "Den(1) relax LTW",
                                   "Den(1) Strength gain rate",
                                   "Den(1) Strength loss rate"};
    Append(names, Numbered("Chemical ", 0, generation == 1 ? 3 : 5));
    return names;
}

// How many cells a DNA1/DNA2 brain list names after its head.
int OldBrainCellLimit(LocusKind kind, int generation)
{
    // The DNA2 limits fill the 256 values of a locus byte exactly: 19 + 237 for receptors and 3 +
    // 253 for emitters. A longer head needs a smaller limit here.
    if (generation == 1)
        return 16;
    return kind == LocusKind::Receptor ? 237 : 253;
}

// For names that stand alone; OldBrainLoci has its own suffixes because it must also close the
// bracket of "Cell(".
const char* CellSuffix(LocusKind kind)
{
    return kind == LocusKind::Receptor ? " State" : " Output";
}

// The DNA1/DNA2 brain list without a genome: a cell entry for every cell the engine can have.
std::vector<std::string> OldBrainLoci(LocusKind kind, int generation)
{
    std::vector<std::string> names = OldBrainHead(kind, generation);
    const char* suffix = kind == LocusKind::Receptor ? ") State" : ") Output";
    // Numbered includes its last number, hence the limit less one: DNA1 receptors run from
    // "Cell(0) State" to "Cell(15) State".
    Append(names, Numbered("Cell(", 0, OldBrainCellLimit(kind, generation) - 1, suffix));
    return names;
}

// The DNA3 brain names locus byte N x 4 + V after variable V of neuron N, in the user's variable
// names, so that its list is worked out at each call, never kept.
constexpr int Dna3BrainLocusCount = 256;
// 256 loci at four per neuron make 64 neurons. Locus 6 is variable 2 of neuron 1, and GetLocusName
// splits a locus by the same number.
constexpr int Dna3VariablesPerNeuron = 4;

// Shared by the full list and the single lookup in GetLocusName, so that both spell a locus alike.
std::string Dna3BrainLocusName(int neuron, const std::string& variable)
{
    return "Neuron(" + std::to_string(neuron) + ") " + variable;
}

std::vector<std::string> Dna3BrainLoci(const GameVersion* version)
{
    // The four names are fetched once and reused for all 64 neurons.
    std::array<std::string, Dna3VariablesPerNeuron> variables;
    for (int v = 0; v < Dna3VariablesPerNeuron; ++v)
        variables[static_cast<std::size_t>(v)] = GetVariableNameForVersion(v, version);
    std::vector<std::string> names;
    names.reserve(Dna3BrainLocusCount);
    for (int neuron = 0; neuron < Dna3BrainLocusCount / Dna3VariablesPerNeuron; ++neuron)
    {
        for (const std::string& variable : variables)
            names.push_back(Dna3BrainLocusName(neuron, variable));
    }
    return names;
}

// The list has 6 names in DNA1, 14 in DNA2 and 38 in DNA3. In the last, 0 to 13 are the senses, 14
// to 21 the involuntary actions, 22 the normal gait and 23 to 37 the special gaits;
// GetEmitterLocusKey tests for these boundaries. Deprecated entries keep their place so that later
// loci don't shift.
std::vector<std::string> SensorimotorEmitterLoci(int generation)
{
    if (generation <= 2)
    {
        std::vector<std::string> names{"Permanently Active (255)", "I'm Asleep (255)", "Air is this cold",
                                       "Air is this hot",          "Light level",      "Crowdedness"};
        if (generation == 2)
        {
            Append(names,
                   {"Ambient Radiation", "Time of day", "Season", "Air quality (0 Underwater, 190 Indoors)",
                    "How steep is the slope I'm facing (UP)", "How steep is the slope I'm facing (DOWN)",
                    "Speed of wind coming towards me", "Speed of wind coming from behind"});
        }
        return names;
    }
    std::vector<std::string> names{"Permanently Active (1.0)",
                                   "I'm Asleep",
                                   "[Air coldness DEPRECATED]",
                                   "[Air hotness DEPRECATED]",
                                   "[Light level DEPRECATED]",
                                   "Crowdedness",
                                   "[Ambient Radiation DEPRECATED]",
                                   "[Time of day DEPRECATED]",
                                   "[Season DEPRECATED]",
                                   "Air quality (0 Underwater, 1 Otherwise)",
                                   "How steep is the slope I'm facing (UP)",
                                   "How steep is the slope I'm facing (DOWN)",
                                   "[Speed of wind coming towards me]",
                                   "[Speed of wind coming from behind]"};
    Append(names, Numbered("Involuntary Action ", 0, 7));
    names.push_back("<normal walk gait (DO NOT USE)>");
    Append(names, Numbered("Special gait ", 1, 15));
    return names;
}

// The loci of one creature tissue; the position in the list is the locus number. A tissue above 5
// gives an empty list, which callers treat as having no named loci.
std::vector<std::string> CreatureLoci(int tissue, LocusKind kind, int generation)
{
    const bool receptor = kind == LocusKind::Receptor;
    switch (tissue)
    {
    case 0:
        if (!receptor)
            return {"Muscle energy used"};
        return {"become a child", "become adolescent", "become youth",  "become adult",
                "become old",     "become senile",     "die of old age"};
    case 1:
        // 32 loci in the later engine and 8 before it, the same for receptors and emitters.
        return Numbered("Floating recep-emit ", 0, generation == 3 ? 31 : 7);
    case 2:
        if (receptor)
        {
            // Two names in DNA1 and four from DNA2 on; GetReceptorLocusKey has one key for each of
            // the four.
            std::vector<std::string> names{"Become fertile if high", "Receptive to sperm if >0"};
            if (generation >= 2)
                Append(names, {"Chance of mutation", "Degree of mutation"});
            return names;
        }
        if (generation <= 2)
            return {"I am fertile (egg / sperm ready)", "I am pregnant (egg & sperm ready)"};
        // The later engine's emitters also reach the four receptor loci of this tissue, as loci 2
        // to 5.
        return {"I am fertile (egg/sperm ready)",
                "I am pregnant (egg&sperm ready)",
                "Become fertile if high",
                "Receptive to sperm if >0",
                "Chance of mutation",
                "Degree of mutation"};
    case 3:
        return {receptor ? "Die if non-zero!" : "I'm dead (post-mortem chemistry)"};
    case SensorimotorTissue:
        if (receptor)
        {
            // Loci 0 to 7 are the actions, 8 the normal gait and 9 onwards the special gaits, 16
            // names in DNA1 and 24 later. GetReceptorLocusKey splits them after locus 7.
            std::vector<std::string> names = Numbered("Involuntary Action ", 0, 7);
            names.push_back("<normal walk gait (DO NOT USE)>");
            Append(names, Numbered("Special gait ", 1, generation == 1 ? 7 : 15));
            return names;
        }
        return SensorimotorEmitterLoci(generation);
    case 5:
        if (generation == 1)
            return Copy(C1DriveNames);
        if (generation == 2)
            return Copy(C2DriveNames);
        return Copy(C3DriveNames);
    default:
        return {};
    }
}

// A list that is the same for every genome: every place but the DNA3 brain, whose variables the
// user may rename. All of them are built at the first call; a place without loci gives an empty list.
const std::vector<std::string>& FixedLocusNames(int organ, int tissue, LocusKind kind, int generation)
{
    using Place = std::tuple<int, int, LocusKind, int>;
    // Built once and never changed afterwards, so the references handed out stay valid until the
    // program ends.
    static const std::map<Place, std::vector<std::string>> lists = []
    {
        std::map<Place, std::vector<std::string>> all;
        for (int g = 1; g <= 3; ++g)
        {
            for (LocusKind k : {LocusKind::Receptor, LocusKind::Emitter})
            {
                // The DNA3 brain gets no entry here, so a lookup for it would find the empty list;
                // GetLocusNames and GetLocusName handle it before they come here.
                if (g <= 2)
                    all[{BrainOrgan, 0, k, g}] = OldBrainLoci(k, g);
                for (int t = 0; t < static_cast<int>(CreatureTissueNames.size()); ++t)
                    all[{CreatureOrgan, t, k, g}] = CreatureLoci(t, k, g);
                // Stored under tissue 0 alone, which works because the lookup below replaces the
                // tissue by 0 for every organ but the creature.
                all[{CurrentOrgan, 0, k, g}] =
                    k == LocusKind::Receptor
                        ? std::vector<std::string>{"Clock Rate", "Repair Rate", "Injury"}
                        : std::vector<std::string>{"Clock Rate", "Repair Rate", "Life force"};
                all[{CurrentReaction, 0, k, g}] = {"Reaction Rate"};
            }
        }
        return all;
    }();
    // Static because the function returns a reference, which a local list would not outlive.
    static const std::vector<std::string> none;
    // Only the creature's lists differ by tissue.
    const auto found = lists.find({organ, organ == CreatureOrgan ? tissue : 0, kind, generation});
    return found == lists.end() ? none : found->second;
}

// The tissue the game reads on the genome's brain: DNA1/DNA2 lobe numbers wrap around the lobes.
unsigned EffectiveBrainTissue(std::uint8_t tissue, const Genome* genome, const LocusBrainSource& brain)
{
    // Only a DNA1 or DNA2 genome wraps; otherwise the stored number stands as it is.
    if (!genome || !IsOldBrain(genome->GetGameVersion()))
        return tissue;
    const std::size_t lobes = brain.GetLobeLayout(genome).size();
    // With 10 lobes, tissue 12 is read as lobe 2. A genome without lobes keeps its number, which
    // also avoids a remainder by zero.
    return lobes > 0 ? static_cast<unsigned>(tissue % lobes) : tissue;
}

// The tissue is taken as a lobe index without wrapping, so GetLocusName and GetEmitterLocusKey
// wrap it first. A tissue past the last lobe counts as having no neurons and gives the head alone.
std::vector<std::string> OldBrainLociOfGenome(std::uint8_t tissue, LocusKind kind, const GameVersion* version,
                                              const Genome* genome, const LocusBrainSource& brain)
{
    const int generation = Generation(version);
    const std::vector<LocusLobe> lobes = brain.GetLobeLayout(genome);
    const std::int32_t neurons = tissue < lobes.size() ? lobes[tissue].neuronCount : 0;

    // The perception lobe mirrors the neurons of the perceptible lobes, in lobe order.
    std::vector<std::pair<std::size_t, std::int32_t>> mirror;
    if (tissue == 0)
    {
        // Starts at lobe 1, as lobe 0 is the one being filled, and stops when lobe 0 is full. If
        // lobe 0 has 20 neurons and the perceptible lobes 1 and 3 have 16 and 8, entries 0 to 15
        // are lobe 1's and 16 to 19 are neurons 0 to 3 of lobe 3.
        for (std::size_t lobe = 1; lobe < lobes.size() && static_cast<std::int32_t>(mirror.size()) < neurons;
             ++lobe)
        {
            if (!lobes[lobe].perceptible)
                continue;
            for (std::int32_t n = 0;
                 n < lobes[lobe].neuronCount && static_cast<std::int32_t>(mirror.size()) < neurons; ++n)
                mirror.emplace_back(lobe, n);
        }
    }

    std::vector<std::string> names = OldBrainHead(kind, generation);
    const NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    // A lobe may have more neurons than a locus byte can reach, so the list ends at the smaller of
    // the two.
    const std::int32_t limit =
        std::min(neurons, static_cast<std::int32_t>(OldBrainCellLimit(kind, generation)));
    for (std::int32_t j = 0; j < limit; ++j)
    {
        // Neurons of lobe 0 beyond the mirrored ones, and the neurons of every other lobe, are
        // looked up under their own lobe and number.
        const bool mirrored = static_cast<std::size_t>(j) < mirror.size();
        const std::size_t lobe = mirrored ? mirror[static_cast<std::size_t>(j)].first : tissue;
        const std::int32_t neuron = mirrored ? mirror[static_cast<std::size_t>(j)].second : j;
        const std::string name = registry.GetNeuronName(version, std::to_string(lobe), neuron);
        // An unnamed neuron takes its position in this lobe, not its number in the mirrored one:
        // entry 16 in the example above becomes "Neuron 16" although it mirrors neuron 0 of lobe
        // 3.
        names.push_back((name.empty() ? "Neuron " + std::to_string(j) : name) + CellSuffix(kind));
    }
    return names;
}

// Stands in for the brain lobe helpers until the lobe genes carry their sizes: no genome shows
// lobes or tissue names yet.
class LobeHelperBrainSource final : public LocusBrainSource
{
public:
    std::vector<LocusLobe> GetLobeLayout(const Genome* genome) const override
    {
        // Copies just the two values the locus lists need, in lobe order, since the index in the
        // result is the tissue number.
        std::vector<LocusLobe> lobes;
        for (const LobeLayoutEntry& entry : ComputeLobeLayout(genome, nullptr, false))
            lobes.push_back({entry.neuronCount, entry.perceptible});
        return lobes;
    }
    std::vector<std::string> GetTissueNames(const Genome* genome, const GameVersion* version) const override
    {
        return BuildBrainTissueNames(genome, version);
    }
};

} // namespace

// One stateless source for the whole program; the reference stays valid until exit.
const LocusBrainSource& DefaultLocusBrainSource()
{
    static const LobeHelperBrainSource source;
    return source;
}

// The lists without a genome: an old brain shows its generic cell entries and ignores the tissue.
// The DNA3 brain has to be caught first because the fixed lists don't hold it.
std::vector<std::string> GetLocusNames(int organ, int tissue, LocusKind kind, const GameVersion* version)
{
    const int generation = Generation(version);
    if (organ == BrainOrgan && generation == 3)
        return Dna3BrainLoci(version);
    return FixedLocusNames(organ, tissue, kind, generation);
}

// The genome matters only for an old brain, and it is the version passed in that decides this. The
// tissue is cut to a byte but not wrapped, so it should be one that WrapTissueIndex has returned.
std::vector<std::string> BuildLocusNameList(int organ, int tissue, LocusKind kind, const GameVersion* version,
                                            const Genome* genome, const LocusBrainSource& brain)
{
    if (organ == BrainOrgan && genome && IsOldBrain(version))
        return OldBrainLociOfGenome(static_cast<std::uint8_t>(tissue), kind, version, genome, brain);
    return GetLocusNames(organ, tissue, kind, version);
}

// Shows the stored number when the game reads another one: effective 2 and stored 12 give the name
// followed by " (12)".
std::string AppendRawValueIfDifferent(const std::string& name, int effective, int stored)
{
    if (effective == stored)
        return name;
    return name + " (" + std::to_string(stored) + ")";
}

// Gives the tissue whose list applies. The current organ and the current reaction have no tissues,
// so theirs is 0 whatever is stored.
unsigned WrapTissueIndex(std::uint8_t organ, std::uint8_t tissue, const Genome* genome,
                         const LocusBrainSource& brain)
{
    if (organ == CurrentOrgan || organ == CurrentReaction)
        return 0;
    if (organ == BrainOrgan)
        return EffectiveBrainTissue(tissue, genome, brain);
    return tissue;
}

std::string GetTissueName(std::uint8_t organ, std::uint8_t tissue, const Genome* genome,
                          const LocusBrainSource& brain)
{
    // A stored tissue other than 0 stays visible: 3 gives "<no tissue> (3)".
    if (organ == CurrentOrgan || organ == CurrentReaction)
        return AppendRawValueIfDifferent("<no tissue>", 0, tissue);
    if (organ == CreatureOrgan && tissue < CreatureTissueNames.size())
        return std::string(CreatureTissueNames[tissue]);
    if (organ == BrainOrgan)
    {
        const unsigned effective = EffectiveBrainTissue(tissue, genome, brain);
        const std::vector<std::string> names =
            brain.GetTissueNames(genome, genome ? genome->GetGameVersion() : nullptr);
        // When the source has no name at this index, control falls to the numbered name below,
        // which shows the stored tissue rather than the wrapped one.
        if (effective < names.size())
            return AppendRawValueIfDifferent(names[effective], static_cast<int>(effective), tissue);
    }
    return "Tissue " + std::to_string(tissue);
}

std::string GetLocusName(std::uint8_t organ, std::uint8_t tissue, std::uint8_t locus, LocusKind kind,
                         const Genome* genome, const LocusBrainSource& brain)
{
    // A reaction has one locus, so any stored value is read as 0: a stored 5 shows as "Reaction
    // Rate (5)".
    const int effectiveLocus = organ == CurrentReaction ? 0 : locus;
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    const auto named = [&](const std::string& name)
    { return AppendRawValueIfDifferent(name, effectiveLocus, locus); };
    // Needs the genome's lobes, so the list is built for the wrapped tissue at each call; a locus
    // past its end drops to "Locus " and the number.
    if (organ == BrainOrgan && genome && IsOldBrain(version))
    {
        const std::vector<std::string> names =
            OldBrainLociOfGenome(static_cast<std::uint8_t>(EffectiveBrainTissue(tissue, genome, brain)), kind,
                                 version, genome, brain);
        if (static_cast<std::size_t>(effectiveLocus) < names.size())
            return named(names[static_cast<std::size_t>(effectiveLocus)]);
    }
    else if (organ == BrainOrgan)
    {
        // Every other brain reads as the later engine's; one name, without building the other 255.
        if (effectiveLocus < Dna3BrainLocusCount)
            return named(Dna3BrainLocusName(
                effectiveLocus / Dna3VariablesPerNeuron,
                GetVariableNameForVersion(effectiveLocus % Dna3VariablesPerNeuron, version)));
    }
    else
    {
        // Bound by reference, as the list is kept by FixedLocusNames and need not be copied.
        const std::vector<std::string>& names = FixedLocusNames(organ, tissue, kind, Generation(version));
        if (static_cast<std::size_t>(effectiveLocus) < names.size())
            return named(names[static_cast<std::size_t>(effectiveLocus)]);
    }
    return "Locus " + std::to_string(locus);
}

// The brain and the reaction have one key each, returned before the locus is checked, so an
// out-of-range locus gets it too. For the other organs the locus must lie within the version's
// list.
std::string GetReceptorLocusKey(int organ, int tissue, int locus, const GameVersion* version)
{
    if (organ == BrainOrgan)
        return "locus/brain";
    if (organ == CurrentReaction)
        return "locus/reaction";
    const std::vector<std::string> names = GetLocusNames(organ, tissue, LocusKind::Receptor, version);
    // This bound is what keeps the key arrays below within range: the current organ's list has
    // three names, and tissue 2 of the creature has two or four. An unknown organ has an empty
    // list and leaves here.
    if (locus < 0 || static_cast<std::size_t>(locus) >= names.size())
        return "locus";
    if (organ == CurrentOrgan)
    {
        static constexpr std::array<const char*, 3> keys{"locus/clock", "locus/repair", "locus/injury"};
        return keys[static_cast<std::size_t>(locus)];
    }
    // Only the creature organ gets this far, so the tissue alone decides.
    switch (tissue)
    {
    case 0:
        return "locus/somatic";
    case 1:
        return "locus/circulatory";
    case 2:
    {
        static constexpr std::array<const char*, 4> keys{"locus/fertility", "locus/receptivity",
                                                         "locus/mutation_chance", "locus/mutation_degree"};
        return keys[static_cast<std::size_t>(locus)];
    }
    case 3:
        return "locus/immune";
    case SensorimotorTissue:
        return locus <= 7 ? "locus/involuntary" : "locus/gait";
    case 5:
        return "locus/drives";
    default:
        return "locus";
    }
}

// Takes the raw tissue and wraps it itself. Unlike the receptor keys, those of an old brain depend
// on the locus, so it goes through the list check, while the later brain returns one key for any
// locus.
std::string GetEmitterLocusKey(int organ, int tissue, int locus, const GameVersion* version,
                               const Genome* genome, const LocusBrainSource& brain)
{
    if (organ == BrainOrgan && !IsOldBrain(version))
        return "locus/brain";
    std::vector<std::string> names;
    if (organ == BrainOrgan && genome)
    {
        const unsigned wrapped = EffectiveBrainTissue(static_cast<std::uint8_t>(tissue), genome, brain);
        // With a genome the list is as long as the lobe's neuron count allows, so a locus beyond
        // the lobe's last neuron gets plain "locus". Without one, the generic list for the
        // generation sets the bound.
        names = BuildLocusNameList(BrainOrgan, static_cast<int>(wrapped), LocusKind::Emitter, version, genome,
                                   brain);
    }
    else
    {
        names = GetLocusNames(organ, tissue, LocusKind::Emitter, version);
    }
    if (locus < 0 || static_cast<std::size_t>(locus) >= names.size())
        return "locus";
    switch (organ)
    {
    case CurrentOrgan:
    {
        static constexpr std::array<const char*, 3> keys{"locus/clock", "locus/repair", "locus/life_force"};
        return keys[static_cast<std::size_t>(locus)];
    }
    case CreatureOrgan:
        switch (tissue)
        {
        case 0:
            return "locus/muscles";
        case 1:
            return "locus/circulatory";
        case 2:
            // Loci from 2 up exist only in the later engine's list.
            return locus == 0 ? "locus/fertile" : locus == 1 ? "locus/pregnant" : "locus/reproductive_signal";
        case 3:
            return "locus/dead";
        case SensorimotorTissue:
        {
            // Only the DNA3 list is long enough to reach 14 and 22, so the generation needs no
            // test here. Both checks must come before LocusKeyTable is indexed, as it ends at 13.
            if (locus >= 22)
                return "locus/gait";
            if (locus >= 14)
                return "locus/involuntary";
            const bool laterEngine = !IsOldBrain(version);
            // The same loci that stand in square brackets in the DNA3 list of
            // SensorimotorEmitterLoci. Older engines still use them, so locus 12 is
            // "locus/headwind" in DNA2 and "locus/unused" in DNA3.
            const bool deprecated = locus == 2 || locus == 3 || locus == 4 || locus == 6 || locus == 7 ||
                                    locus == 8 || locus == 12 || locus == 13;
            return laterEngine && deprecated ? "locus/unused"
                                             : std::string(LocusKeyTable[static_cast<std::size_t>(locus)]);
        }
        case 5:
            return "locus/drives";
        default:
            return "locus";
        }
    case BrainOrgan:
        // Follows the three entries of the emitter head in OldBrainHead: activity, then two for
        // loose dendrites, with the cell outputs from 3 on.
        return locus == 0 ? "locus/activity" : locus <= 2 ? "locus/loose" : "locus/output";
    default:
        return "locus";
    }
}

// Walks back from the gene before the position to the nearest reaction gene that switches on at
// the same stage, and gives up at an organ gene. Null means that there is none.
Gene* FindCurrentReactionGene(const Genome* genome, int position)
{
    // Position 0 has no gene before it, so it is turned away together with negative positions and
    // those past the end.
    if (!genome || position <= 0 || static_cast<std::size_t>(position) >= genome->GetGeneCount())
        return nullptr;
    const GameVersion* version = genome->GetGameVersion();
    const int number = version ? version->GetVersionNumber() : 3;
    const auto stageCount = static_cast<int>(C2C3LifeStageNames.size());
    // Only the later engine folds stages, and only those above the count: if the count is 7, then
    // 9 becomes 2 while 7 stays 7.
    const auto reduce = [&](int stage)
    { return number >= 3 && stage > stageCount ? stage % stageCount : stage; };
    const int stage = reduce(genome->GetGene(static_cast<std::size_t>(position))->GetSwitchOn());

    for (int p = position - 1; p >= 0; --p)
    {
        Gene* gene = genome->GetGene(static_cast<std::size_t>(p));
        if (!gene)
            continue;
        const bool carried = (gene->GetFlags() & GeneFlags::DoNotExpress) != 0;
        if (gene->HasTypeOf(GetGeneTypeInfo<OrganGene>()))
        {
            // A carried organ is no organ to the later engine, except as the genome's first gene.
            if (number >= 3 && carried && p > 0)
                continue;
            // An organ gene that counts ends the search, because reactions before it belong to an
            // earlier organ.
            return nullptr;
        }
        if (!gene->HasTypeOf(GetGeneTypeInfo<ReactionGene>()))
            continue;
        // DNA1 takes a reaction gene even when it is flagged not to be expressed; from DNA2 on
        // such a gene is passed over and the search continues.
        if (number >= 2 && carried)
            continue;
        const int reactionStage = number >= 3 ? reduce(gene->GetSwitchOn()) : gene->GetSwitchOn();
        // Both stages are folded by the same rule before they are compared. A reaction of another
        // stage doesn't end the search.
        if (reactionStage == stage)
            return gene;
    }
    return nullptr;
}

// The name is looked up under the registry's version of the same number, not under the object
// passed in, and under C3 when there is no version. The index may be 0 to 7, though the DNA3 brain
// loci use only 0 to 3.
std::string GetVariableNameForVersion(int index, const GameVersion* version)
{
    const GameVersion* shared = version
                                    ? GameVersionRegistry::Instance().GetByNumber(version->GetVersionNumber())
                                    : GameVersionRegistry::Instance().GetC3();
    if (index < 0 || index > 7)
        return "Invalid";
    return GetVariableName(index, shared);
}
