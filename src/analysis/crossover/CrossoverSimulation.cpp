#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "analysis/crossover/CrossingCounter.h"
#include "analysis/crossover/CrossoverAnalysis.h"
#include "utils/MersenneTwister.h"
#include "utils/StartOnWorker.h"

namespace Crossover
{
namespace
{
// Outputs at or above these limits are drawn again, so that every remainder is equally likely.
constexpr std::uint32_t GapDrawLimit = 91u * 47'197'442u;
constexpr std::uint32_t EventDrawLimit = 81u * 53'024'287u;

// A 32-bit output's remainder by a divisor from the fraction output / divisor held in 64 bits: two
// multiplications where the compiler's division by a constant takes eight instructions. Exact for
// every 32-bit output.
template <std::uint32_t Divisor> constexpr std::uint64_t Fraction(std::uint32_t output)
{
    return (std::numeric_limits<std::uint64_t>::max() / Divisor + 1) * output;
}

template <std::uint32_t Divisor> constexpr std::uint32_t Remainder(std::uint32_t output)
{
    return static_cast<std::uint32_t>((static_cast<unsigned __int128>(Fraction<Divisor>(output)) * Divisor) >>
                                      64);
}

// Whether an odd divisor divides a 32-bit output, by one 32-bit multiplication: times the
// divisor's inverse modulo 2^32, its multiples are exactly the outputs that give at most the
// largest quotient. Its 32-bit constants fit in the instructions, where the walk has no register
// to spare for them.
template <std::uint32_t OddDivisor> constexpr bool DividesOdd(std::uint32_t output)
{
    static_assert(OddDivisor % 2 == 1);
    std::uint32_t inverse = OddDivisor;
    // Each step doubles the low bits in which inverse * OddDivisor is 1: 3, 6, 12, 24, 48.
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - OddDivisor * inverse;
    return output * inverse <= std::numeric_limits<std::uint32_t>::max() / OddDivisor;
}
static_assert(DividesOdd<81>(0) && DividesOdd<81>(EventDrawLimit - 81) &&
              !DividesOdd<81>(EventDrawLimit - 1));

// The genes a gap runs over, from an output below GapDrawLimit.
constexpr std::uint32_t GapOf(std::uint32_t output)
{
    return 10 + Remainder<91>(output);
}

// Whether a place lies past the memory a child still allows once a gene is duplicated: a gene
// longer than the room left takes the allowance below zero, so both are compared as signed.
constexpr bool PastMemoryAfterDuplication(std::uint64_t bytesBefore, std::uint64_t allowedBefore)
{
    return static_cast<std::int64_t>(bytesBefore) > static_cast<std::int64_t>(allowedBefore);
}

// The draws take the standard engine of a caller, or the faster one of the same outputs. They are
// drawn once or twice a crossover, inside a walk too long for the compiler to inline them on its own.

template <typename Engine> [[gnu::always_inline]] inline std::size_t DrawGap(Engine& engine)
{
    for (;;)
    {
        const std::uint32_t output = static_cast<std::uint32_t>(engine());
        if (output < GapDrawLimit)
            return GapOf(output);
    }
}

template <typename Engine> [[gnu::always_inline]] inline bool DrawEventAttempt(Engine& engine)
{
    for (;;)
    {
        const std::uint32_t output = static_cast<std::uint32_t>(engine());
        if (output < EventDrawLimit)
            return DividesOdd<81>(output);
    }
}

template <typename Engine> [[gnu::always_inline]] inline bool CoinIsOdd(Engine& engine)
{
    return (engine() & 1u) != 0;
}

// What the memory walk draws through: a cursor of the faster engine, or the caller's standard
// engine. The general walk draws from the engine itself: it keeps more of its own values in
// registers than a cursor leaves it.
inline MersenneTwister::Cursor DrawsFrom(MersenneTwister& engine)
{
    return MersenneTwister::Cursor(engine);
}

inline std::reference_wrapper<std::mt19937> DrawsFrom(std::mt19937& engine)
{
    return std::ref(engine);
}

// Genes begin .. end - 1 of one side, held small: a child that bounces between copies of its genes
// until the genome memory is full makes thousands. Both are places (below), which tell the side.
struct PathSegment
{
    std::uint32_t begin;
    std::uint32_t end;
};

// What a child's crossovers are listed as: not at all, as the crossover points the statistics
// blame matches through, or as whole events for the offspring shown.
enum class CrossoverListing
{
    None,
    Points,
    Events,
};

// The child as the game copies it, without its gene counts: segments, crossovers, random events
// and why copying stopped. Each gap is held against the byte limits from the byte totals at its
// end, so a child costs its number of crossovers rather than its number of genes.
struct ChildPath
{
    // The first segmentCount are the child's; the buffer only grows, so the walk writes through a
    // plain pointer.
    std::vector<PathSegment> segments;
    std::size_t segmentCount = 0;
    // Per place, how many more segments hold its gene than its predecessor's; all 0 once
    // counted. The walk marks these in place of listing the segments when countChanges asks, and
    // says so in changesMarked: for a child as long as the last, that takes less than listing
    // the segments and counting them after.
    std::vector<std::int32_t> copyChanges;
    // Per place, the crossovers made there by a child that marks its changes, all 0 between
    // children: one count a crossover in place of marking where a segment ends and the next
    // begins, turned into those marks, the crossovers and the points crossed after the walk.
    // One more past the places: the spare place of the walk's late counts.
    std::vector<std::int32_t> crossings;
    bool countChanges = false;
    bool changesMarked = false;
    std::size_t crossovers = 0;
    std::vector<CrossoverEvent> events;
    // The points crossed at whose match is out of order, each once.
    std::vector<std::int32_t> points;
    // The path each point was last listed in and this one's number, so that a child that lists
    // its segments lists each point once; one that marks its changes reads them off its crossings.
    std::vector<std::uint32_t> pointCrossedIn;
    std::uint32_t number = 0;
    std::int32_t deletions = 0;
    std::int32_t duplications = 0;
    std::int32_t stopReason = StopCompleted;

    void Clear()
    {
        segmentCount = 0;
        events.clear();
        points.clear();
        ++number;
        deletions = 0;
        duplications = 0;
        stopReason = StopCompleted;
    }
};

// The genes of both sides one after the other, each side followed by a place for its end and as
// many again as the longest gap: a gap from any gene ends at a place of its side.
struct GenePlaces
{
    static constexpr std::size_t PastEnd = 101;

    explicit GenePlaces(const Analysis& a)
        : genes{a.bytesBefore[0].size() - 1, a.bytesBefore[1].size() - 1}, first{0, genes[0] + PastEnd}
    {
    }

    std::size_t Total() const { return first[1] + genes[1] + PastEnd; }
    std::size_t SideOf(std::size_t place) const { return place < first[1] ? 0 : 1; }

    std::array<std::size_t, 2> genes;
    std::array<std::size_t, 2> first;
};

// Per place, the crossing places copying resumes at it from, so that a long child's crossings
// are gathered into its copies in the one pass that counts them: one source a place, or a place
// no crossover happens at, whose crossings stay 0; the other sources of a place beside it.
struct ResumeSources
{
    struct Extra
    {
        std::uint32_t source;
        std::uint32_t place;
    };

    std::vector<std::uint32_t> first;
    std::vector<Extra> more;
};

class PathSimulator
{
public:
    PathSimulator(const Analysis& analysis, SimulationOptions options, CrossoverListing listing)
        : a(analysis), places(analysis), randomEvents(analysis.RandomEventsPossible(options)),
          listing(listing)
    {
        const std::uint64_t longer = std::max(a.strands[0].byteLength, a.strands[1].byteLength);
        const std::int32_t version = a.strands[0].version;
        lengthLimited = version >= 3;
        lengthLimit = a.strands[0].byteLength + a.strands[1].byteLength;
        if (version == 1)
            memoryLimit = longer + 2'000'000;
        else if ((options & OptionC2OstrandEdition) != 0)
            memoryLimit = longer + 15'000'000;
        else
            memoryLimit = longer + 50'000;
        for (std::size_t side = 0; side < 2; ++side)
            sideEnds[side] = places.first[side] + places.genes[side];
        const auto noPoint = static_cast<std::uint32_t>(a.points.size());
        jumps.assign(places.Total(), Jump{NoJump, noPoint});
        bytesBefore.assign(places.Total(), 0);
        crossingBytesBefore.assign(places.Total(), NoCrossing);
        flags.assign(places.Total(), 0);
        for (std::size_t side = 0; side < 2; ++side)
        {
            const std::size_t first = places.first[side];
            const std::size_t other = places.first[1 - side];
            const std::vector<std::uint64_t>& before = a.bytesBefore[side];
            for (std::size_t p = first; p < first + places.genes[side] + GenePlaces::PastEnd; ++p)
                bytesBefore[p] = before[std::min(p - first, before.size() - 1)];
            for (std::size_t p = sideEnds[side]; p < first + places.genes[side] + GenePlaces::PastEnd; ++p)
                jumps[p].resume = SideEnded;
            const auto& points = a.pointOfGene[side];
            for (std::size_t g = 0; g < places.genes[side]; ++g)
            {
                flags[first + g] = a.strands[side].genes[g].flags;
                if (points[g] < 0)
                    continue;
                const auto point = static_cast<std::size_t>(points[g]);
                crossingPlaces.push_back(static_cast<std::uint32_t>(first + g));
                crossingBytesBefore[first + g] = bytesBefore[first + g];
                Jump& jump = jumps[first + g];
                jump.resume = static_cast<std::uint32_t>(other + a.points[point].resumePosition);
                if (listing == CrossoverListing::Points &&
                    a.matches[static_cast<std::size_t>(a.matchOfPoint[point])].outOfOrder)
                {
                    jump.blamePoint = static_cast<std::uint32_t>(point);
                }
            }
        }
        const auto noSource = static_cast<std::uint32_t>(sideEnds[0]);
        resumeSources.first.assign(places.Total(), noSource);
        for (const std::uint32_t place : crossingPlaces)
        {
            const std::uint32_t resume = jumps[place].resume;
            if (resumeSources.first[resume] == noSource)
                resumeSources.first[resume] = place;
            else
                resumeSources.more.push_back({place, resume});
            if (jumps[place].blamePoint != noPoint)
                blamedPlaces.push_back({place, jumps[place].blamePoint});
        }
        MakeMemoryPlaces(longer);
    }

    const GenePlaces& Places() const { return places; }
    const ResumeSources& Sources() const { return resumeSources; }

    template <typename Engine> void Run(Engine& engine, ChildPath& path) const
    {
        if (listing == CrossoverListing::Points && path.pointCrossedIn.size() != a.points.size())
            path.pointCrossedIn.assign(a.points.size(), 0);
        if (path.segments.empty())
            path.segments.resize(64);
        if (path.copyChanges.size() != places.Total())
        {
            path.copyChanges.assign(places.Total(), 0);
            path.crossings.assign(places.Total() + 1, 0);
        }
        const auto walk = [&]<bool LengthLimited, bool RandomEvents, CrossoverListing Listing>
        {
            // A long child marks its changes; in the memory only where its bytes fit the
            // memory walk's places.
            if (Listing != CrossoverListing::Events && path.countChanges)
            {
                if constexpr (LengthLimited)
                    return Walk<true, RandomEvents, Listing, true>(engine, path);
                else if (!memoryPlaces.empty())
                    return WalkMemory<RandomEvents>(engine, path);
            }
            Walk<LengthLimited, RandomEvents, Listing, false>(engine, path);
        };
        const auto byListing = [&]<bool LengthLimited, bool RandomEvents>
        {
            if (listing == CrossoverListing::Points)
                walk.template operator()<LengthLimited, RandomEvents, CrossoverListing::Points>();
            else if (listing == CrossoverListing::Events)
                walk.template operator()<LengthLimited, RandomEvents, CrossoverListing::Events>();
            else
                walk.template operator()<LengthLimited, RandomEvents, CrossoverListing::None>();
        };
        const auto byEvents = [&]<bool LengthLimited>
        {
            if (randomEvents)
                byListing.template operator()<LengthLimited, true>();
            else
                byListing.template operator()<LengthLimited, false>();
        };
        if (lengthLimited)
            byEvents.template operator()<true>();
        else
            byEvents.template operator()<false>();
        if (path.changesMarked)
            ListCrossedPoints(path);
    }

private:
    static constexpr std::uint32_t NoJump = 0xFFFFFFFFu;
    static constexpr std::uint32_t SideEnded = 0xFFFFFFFEu;

    static constexpr std::uint64_t NoCrossing = std::numeric_limits<std::uint64_t>::max();

    // A place of the memory walk in sixteen bytes, so that the places of a genome of thousands of
    // genes stay in the processor's first cache: where a crossover can happen there, the place
    // copying resumes at, the bytes of its side before it and how many fewer are before the
    // resumed gene. Elsewhere no place to resume at, and the largest bytes, so that a gap that
    // ends at a crossover within the memory is told by one comparison.
    struct MemoryPlace
    {
        const MemoryPlace* resume;
        std::uint32_t bytesBefore;
        std::int32_t bytesBack;
    };

    // What a random event after a crossover at a place of the memory walk does: the bytes of the
    // gene copying resumes at, which a deletion cuts, and of the place's own gene, which a
    // duplication copies twice, each marked Possible where its gene's flags allow it.
    struct MemoryEvent
    {
        static constexpr std::uint32_t Possible = 0x80000000u;
        std::uint32_t resumedCut = 0;
        std::uint32_t duplicate = 0;
    };

    // Where copying resumes on the other side after a crossover at a place, NoJump where none can
    // happen, SideEnded past the side's genes, and the crossover point there when the statistics
    // blame its match, else the place past the points.
    struct Jump
    {
        std::uint32_t resume = NoJump;
        std::uint32_t blamePoint = 0;
    };

    // The blamed points a long child crossed, read off its crossings before they are counted.
    void ListCrossedPoints(ChildPath& path) const
    {
        const std::int32_t* crossings = path.crossings.data();
        // Each point written, and kept when crossed: whether one was is no branch to predict.
        path.points.resize(blamedPlaces.size());
        std::int32_t* points = path.points.data();
        std::size_t listed = 0;
        for (const BlamedPlace& blamed : blamedPlaces)
        {
            points[listed] = static_cast<std::int32_t>(blamed.point);
            listed += crossings[blamed.place] != 0 ? 1 : 0;
        }
        path.points.resize(listed);
    }

    // The places of a long child's walk in the genome memory, while the memory and the longer
    // parent fit their bytes in 31 bits, as those of every real genome do. A child listed as
    // events never takes that walk.
    void MakeMemoryPlaces(std::uint64_t longer)
    {
        if (lengthLimited || listing == CrossoverListing::Events ||
            memoryLimit + longer >= std::numeric_limits<std::int32_t>::max())
            return;
        memoryPlaces.assign(places.Total(),
                            MemoryPlace{nullptr, std::numeric_limits<std::uint32_t>::max(), 0});
        for (const std::uint32_t place : crossingPlaces)
        {
            MemoryPlace& memoryPlace = memoryPlaces[place];
            const std::uint32_t resume = jumps[place].resume;
            memoryPlace.resume = &memoryPlaces[resume];
            memoryPlace.bytesBefore = static_cast<std::uint32_t>(bytesBefore[place]);
            memoryPlace.bytesBack = static_cast<std::int32_t>(static_cast<std::int64_t>(bytesBefore[resume]) -
                                                              static_cast<std::int64_t>(bytesBefore[place]));
        }
        memoryEvents.assign(places.Total(), MemoryEvent{});
        const auto eventBytes = [this](std::size_t place, std::uint8_t flag)
        {
            const auto bytes = static_cast<std::uint32_t>(bytesBefore[place + 1] - bytesBefore[place]);
            return (flags[place] & flag) != 0 ? bytes | MemoryEvent::Possible : bytes;
        };
        for (const std::uint32_t place : crossingPlaces)
        {
            memoryEvents[place].resumedCut = eventBytes(jumps[place].resume, FlagCanBeCut);
            memoryEvents[place].duplicate = eventBytes(place, FlagCanDuplicate);
        }
    }

    // The random events of a long child so far.
    struct EventCounts
    {
        std::int32_t deletions = 0;
        std::int32_t duplications = 0;
    };

    // The event a long child's crossover at end attempted and hit, copying having resumed at
    // here: with an odd coin the resumed gene is cut, else the gene at end is copied twice.
    // Moves here and the bytes the memory still allows; true when a duplicated gene fills the
    // memory. Out of line, as one attempt in 81 hits: in the walk it would take its registers.
    // Without a branch: the coin is as often odd as even, and each wrong guess of it stalls the
    // walk; the genes' flags and bytes come from the crossover's own event bytes.
    [[gnu::noinline]] bool ApplyEvent(bool coinOdd, const MemoryPlace* end, const MemoryPlace*& here,
                                      std::uint64_t& allowedBefore, std::int32_t* changes,
                                      EventCounts& events) const
    {
        const MemoryPlace* first = memoryPlaces.data();
        const auto position = static_cast<std::size_t>(end - first);
        const auto resume = static_cast<std::size_t>(here - first);
        // The coin as a number the compiler can't split the code on; cut and duplicated are 0 or 1.
        std::uint64_t odd = coinOdd ? 1 : 0;
        asm("" : "+r"(odd));
        const MemoryEvent event = memoryEvents[position];
        const std::uint32_t chosen = odd != 0 ? event.resumedCut : event.duplicate;
        const std::uint64_t happens = chosen >> 31;
        const std::uint64_t bytes = chosen & ~MemoryEvent::Possible;
        const std::uint64_t cut = happens & odd;
        const std::uint64_t duplicated = happens & (odd ^ 1);
        const std::size_t changed = position ^ ((position ^ resume) & (0 - odd));
        const auto change = static_cast<std::int32_t>(duplicated) - static_cast<std::int32_t>(cut);
        changes[changed] += change;
        changes[changed + 1] -= change;
        events.deletions += static_cast<std::int32_t>(cut);
        events.duplications += static_cast<std::int32_t>(duplicated);
        allowedBefore += (bytes & (0 - cut)) - (bytes & (0 - duplicated));
        here += cut;
        // Only a duplicated gene can fill the memory between gaps; the resumed gene's bytes
        // before it are the crossover's and those it goes back. Both tests are taken, and joined
        // without a branch on the coin.
        const std::uint64_t resumedBefore =
            end->bytesBefore + static_cast<std::uint64_t>(static_cast<std::int64_t>(end->bytesBack));
        const auto past =
            static_cast<std::uint64_t>(PastMemoryAfterDuplication(resumedBefore, allowedBefore));
        return (duplicated & past) != 0;
    }

    // The walk of a long child in the genome memory, as the general walk below takes it for one
    // that marks its changes. A crossover is a gap from the current place and one load of the
    // place copying resumes at, which the next crossover waits on; everything else hangs off it.
    template <bool RandomEvents, typename Engine>
    [[gnu::noinline]] void WalkMemory(Engine& source, ChildPath& path) const
    {
        auto engine = DrawsFrom(source);
        path.Clear();
        const MemoryPlace* first = memoryPlaces.data();
        const std::uint64_t* before = bytesBefore.data();
        std::int32_t* changes = path.copyChanges.data();
        CrossingCounter<!RandomEvents> crossings(path.crossings.data(),
                                                 static_cast<std::uint32_t>(places.Total()));
        EventCounts events;
        const std::size_t start = places.first[CoinIsOdd(engine) ? 0 : 1];
        const MemoryPlace* here = first + start;
        std::uint64_t allowedBefore = memoryLimit - 4 + before[start];
        ++changes[start];
        const auto stop = [&](std::size_t at, StopReason reason)
        {
            --changes[at];
            crossings.Finish();
            path.changesMarked = true;
            path.segmentCount = 0;
            path.deletions = events.deletions;
            path.duplications = events.duplications;
            path.stopReason = reason;
        };
        // A gap that ends at a crossover within the memory; copying resumes on the other side.
        const auto cross = [&](const MemoryPlace* end)
        {
            crossings.AddNow(static_cast<std::size_t>(end - first));
            allowedBefore += static_cast<std::uint64_t>(static_cast<std::int64_t>(end->bytesBack));
            here = end->resume;
        };
        // A gap that ends past the memory, past its side's genes or where no crossover can
        // happen; true when the child ends there.
        const auto endsWithoutCrossing = [&](const MemoryPlace* end)
        {
            const auto position = static_cast<std::size_t>(here - first);
            const auto gapEnd = static_cast<std::size_t>(end - first);
            if (before[gapEnd] > allowedBefore)
            {
                const std::uint64_t* passed =
                    std::upper_bound(before + position + 1, before + gapEnd + 1, allowedBefore);
                stop(static_cast<std::size_t>(passed - before), StopMemoryLimit);
                return true;
            }
            if (jumps[gapEnd].resume == SideEnded)
            {
                stop(sideEnds[places.SideOf(gapEnd)], StopCompleted);
                return true;
            }
            here = end;
            return false;
        };
        // The event attempted after a crossover at end, which hits once in 81 attempts; true when
        // a duplicated gene fills the memory.
        const auto attemptEvent = [&](const MemoryPlace* end)
        {
            if (!DrawEventAttempt(engine)) [[likely]]
                return false;
            if (!ApplyEvent(CoinIsOdd(engine), end, here, allowedBefore, changes, events))
                return false;
            stop(static_cast<std::size_t>(here - first), StopMemoryLimit);
            return true;
        };
        // Any crossover, its draws one output after another; true when the child ends there.
        const auto drawOneByOne = [&]
        {
            const MemoryPlace* end = here + DrawGap(engine);
            if (end->bytesBefore > allowedBefore)
                return endsWithoutCrossing(end);
            cross(end);
            return RandomEvents && attemptEvent(end);
        };
        if constexpr (requires { engine.Block(); })
        {
            // Most crossovers draw a gap that is not drawn again and, with random events, an
            // attempt that misses: read straight from the engine's block by a loop whose values
            // all stay in registers. Any other crossover, and one whose draws might reach past
            // the block, draws one output after another.
            constexpr std::uint32_t drawsACrossover = RandomEvents ? 2 : 1;
            for (;;)
            {
                const std::uint32_t* block = engine.Block();
                const MemoryPlace* at = here;
                std::uint64_t allowed = allowedBefore;
                const std::uint32_t* draw = block + engine.Position();
                const std::uint32_t* lastDraws = block + MersenneTwister::BlockSize - drawsACrossover;
                bool memoryFull = false;
                while (draw <= lastDraws)
                {
                    const std::uint32_t gapOutput = draw[0];
                    if (gapOutput >= GapDrawLimit) [[unlikely]]
                        break;
                    bool hit = false;
                    if constexpr (RandomEvents)
                    {
                        const std::uint32_t attemptOutput = draw[1];
                        if (attemptOutput >= EventDrawLimit) [[unlikely]]
                            break;
                        hit = DividesOdd<81>(attemptOutput);
                        // A hit draws a coin too, from the block.
                        if (hit && draw == lastDraws) [[unlikely]]
                            break;
                    }
                    const std::uint32_t gap = GapOf(gapOutput);
                    const std::size_t gapBytes = gap * sizeof(MemoryPlace);
                    const auto* end =
                        reinterpret_cast<const MemoryPlace*>(reinterpret_cast<const char*>(at) + gapBytes);
                    if (end->bytesBefore > allowed) [[unlikely]]
                        break;
                    draw += drawsACrossover;
                    crossings.Add(static_cast<std::size_t>(end - first),
                                  static_cast<std::size_t>(draw - block) / drawsACrossover);
                    allowed += static_cast<std::uint64_t>(static_cast<std::int64_t>(end->bytesBack));
                    // The next crossover waits on this load. Its address is the place plus the
                    // gap's bytes, added by the load itself: taken from end, as the compiler
                    // would take it, the add would make the wait a cycle longer.
                    std::size_t placesOn = gapBytes;
                    asm("" : "+r"(placesOn));
                    at = reinterpret_cast<const MemoryPlace*>(reinterpret_cast<const char*>(at) + placesOn)
                             ->resume;
                    if (hit) [[unlikely]]
                    {
                        const bool coinOdd = (*draw++ & 1u) != 0;
                        const MemoryPlace* resumed = at;
                        std::uint64_t stillAllowed = allowed;
                        memoryFull = ApplyEvent(coinOdd, end, resumed, stillAllowed, changes, events);
                        at = resumed;
                        allowed = stillAllowed;
                        if (memoryFull)
                            break;
                    }
                }
                here = at;
                allowedBefore = allowed;
                engine.Skip(static_cast<std::uint32_t>(draw - block) - engine.Position());
                if (memoryFull)
                    return stop(static_cast<std::size_t>(here - first), StopMemoryLimit);
                if (drawOneByOne())
                    return;
            }
        }
        else
        {
            while (!drawOneByOne())
            {
            }
        }
    }

    // One of the two byte limits holds for a pair, so each has a walk of its own; the walk of the
    // statistics neither lists events nor draws them when they cannot happen, and for a long
    // child it marks where its segments begin and end in place of listing them.
    template <bool LengthLimited, bool RandomEvents, CrossoverListing Listing, bool CountChanges,
              typename Engine>
    // Kept out of the loop over the children, where the compiler runs out of registers for it.
    [[gnu::noinline]] void Walk(Engine& engine, ChildPath& path) const
    {
        path.Clear();
        std::size_t side = CoinIsOdd(engine) ? 0 : 1;
        std::size_t sideEnd = sideEnds[side];
        std::size_t position = places.first[side];
        std::size_t childGenes = 0;
        std::size_t crossovers = 0;
        std::int32_t deletions = 0;
        std::int32_t duplications = 0;
        const std::uint64_t* before = bytesBefore.data();
        const std::uint64_t* crossingBefore = crossingBytesBefore.data();
        const Jump* jumpAt = jumps.data();
        std::uint32_t* crossedIn = path.pointCrossedIn.data();
        const std::uint32_t number = path.number;
        const auto noPoint = static_cast<std::uint32_t>(a.points.size());
        // The child's bytes are its side's bytes before its position and this; the memory allows
        // at most memoryLimit - 4 bytes before the end marker.
        std::uint64_t bytesOffset = 0 - before[position];
        // For the memory: the most bytes before a place of the current side that keep the child
        // within it, which spares the loop a register.
        std::uint64_t allowedBefore = memoryLimit - 4 + before[position];
        const auto addBytes = [&](std::uint64_t bytes)
        {
            bytesOffset += bytes;
            allowedBefore -= bytes;
        };
        // Written through plain pointers and locals, which stay in registers: each segment's
        // beginning when it begins, its end when it ends. A crossover adds at most two segments.
        std::int32_t* changes = path.copyChanges.data();
        std::int32_t* crossings = path.crossings.data();
        PathSegment* segment = path.segments.data();
        PathSegment* segmentsEnd = segment + path.segments.size() - 1;
        const auto begin = [&](std::size_t at)
        {
            if constexpr (CountChanges)
                ++changes[at];
            else
                segment->begin = static_cast<std::uint32_t>(at);
        };
        const auto end = [&](std::size_t at)
        {
            if constexpr (CountChanges)
                --changes[at];
            else
                (segment++)->end = static_cast<std::uint32_t>(at);
        };
        const auto stop = [&](std::size_t at, StopReason reason)
        {
            end(at);
            path.changesMarked = CountChanges;
            path.crossovers = crossovers;
            path.segmentCount = static_cast<std::size_t>(segment - path.segments.data());
            path.deletions = deletions;
            path.duplications = duplications;
            path.stopReason = reason;
        };
        begin(position);
        for (;;)
        {
            const std::size_t gap = DrawGap(engine);
            // Most gaps end far from the limit: only the one that reaches it is searched.
            if constexpr (LengthLimited)
            {
                const std::size_t gapEnd = std::min(position + gap, sideEnd);
                // The first gene that would start at or past the limit is not copied.
                const std::uint64_t bytes = bytesOffset + before[position];
                const std::uint64_t target =
                    before[position] + (bytes < lengthLimit ? lengthLimit - bytes : 0);
                if (gapEnd > position && before[gapEnd - 1] >= target)
                {
                    const std::uint64_t* reached =
                        std::lower_bound(before + position, before + gapEnd, target);
                    return stop(static_cast<std::size_t>(reached - before), StopLengthLimit);
                }
                if (position + gap >= sideEnd)
                    return stop(sideEnd, StopCompleted);
                position += gap;
                if (bytesOffset + before[position] >= lengthLimit)
                    return stop(position, StopLengthLimit);
            }
            else
            {
                // The first gene whose bytes and an end marker would pass the memory still belongs to
                // the child and ends it. The child's bytes so far are within it, so an empty gap
                // never passes it; the places past a side's end hold its total bytes.
                // Most gaps end at a crossover within the memory, told by one comparison.
                const std::size_t gapEnd = position + gap;
                if (crossingBefore[gapEnd] > allowedBefore)
                {
                    if (before[gapEnd] > allowedBefore)
                    {
                        const std::uint64_t* passed =
                            std::upper_bound(before + position + 1, before + gapEnd + 1, allowedBefore);
                        return stop(static_cast<std::size_t>(passed - before), StopMemoryLimit);
                    }
                    if (jumpAt[gapEnd].resume == SideEnded)
                        return stop(sideEnds[places.SideOf(gapEnd)], StopCompleted);
                    position = gapEnd;
                    childGenes += gap;
                    continue;
                }
                position = gapEnd;
            }
            // No crossover inside a run of one key, nor at a key the other side lacks.
            const Jump jump = jumpAt[position];
            if (LengthLimited && jump.resume >= SideEnded)
            {
                if (jump.resume == SideEnded)
                    return stop(sideEnds[places.SideOf(position)], StopCompleted);
                childGenes += gap;
                continue;
            }
            childGenes += gap;
            const std::size_t resume = jump.resume;

            if constexpr (CountChanges)
                ++crossings[position];
            else
            {
                if (segmentsEnd - segment < 2)
                {
                    const auto used = static_cast<std::size_t>(segment - path.segments.data());
                    path.segments.resize(path.segments.size() * 2);
                    segment = path.segments.data() + used;
                    segmentsEnd = path.segments.data() + path.segments.size() - 1;
                }
                end(position);
                ++crossovers;
            }
            const std::size_t eventAt = childGenes;
            std::int32_t kind = EventNone;
            std::size_t nextStart = resume;
            bool duplicated = false;
            if (RandomEvents && DrawEventAttempt(engine))
            {
                if (CoinIsOdd(engine))
                {
                    if ((flags[resume] & FlagCanBeCut) != 0)
                    {
                        kind = EventDeletion;
                        ++deletions;
                        nextStart = resume + 1;
                        if constexpr (CountChanges)
                        {
                            --changes[resume];
                            ++changes[nextStart];
                        }
                    }
                }
                else if ((flags[position] & FlagCanDuplicate) != 0)
                {
                    kind = EventDuplication;
                    ++duplications;
                    begin(position);
                    end(position + 1);
                    addBytes(before[position + 1] - before[position]);
                    ++childGenes;
                    duplicated = true;
                }
            }
            if constexpr (!CountChanges)
                begin(nextStart);
            if constexpr (Listing == CrossoverListing::Points && !CountChanges)
            {
                if (jump.blamePoint != noPoint && crossedIn[jump.blamePoint] != number)
                {
                    crossedIn[jump.blamePoint] = number;
                    path.points.push_back(static_cast<std::int32_t>(jump.blamePoint));
                }
            }
            else if constexpr (Listing == CrossoverListing::Events)
            {
                CrossoverEvent& event = path.events.emplace_back();
                event.side = static_cast<std::int32_t>(side);
                event.position = position - places.first[side];
                event.resumePosition = resume - places.first[1 - side];
                event.offspringPosition = eventAt;
                event.kind = kind;
            }
            // The same bytes from where copying resumes.
            addBytes(before[position] - before[nextStart]);
            side ^= 1;
            sideEnd = sideEnds[side];
            position = nextStart;
            // Only a duplicated gene can fill the memory between gaps.
            if (!LengthLimited && duplicated && PastMemoryAfterDuplication(before[position], allowedBefore))
                return stop(position, StopMemoryLimit);
        }
    }

    const Analysis& a;
    GenePlaces places;
    // Per side, the place past its last gene.
    std::array<std::size_t, 2> sideEnds;
    bool randomEvents = false;
    CrossoverListing listing = CrossoverListing::Events;
    bool lengthLimited = false;
    std::uint64_t lengthLimit = 0;
    std::uint64_t memoryLimit = 0;
    // Per place, the bytes of its side before it; the same where a crossover can happen and
    // NoCrossing elsewhere, so that a gap that ends at a crossover within the memory is told by
    // one comparison.
    std::vector<std::uint64_t> bytesBefore;
    std::vector<std::uint64_t> crossingBytesBefore;
    std::vector<Jump> jumps;
    // Empty where the bytes don't fit them.
    std::vector<MemoryPlace> memoryPlaces;
    std::vector<MemoryEvent> memoryEvents;
    // The places a crossover can happen at.
    std::vector<std::uint32_t> crossingPlaces;
    ResumeSources resumeSources;
    // The places whose crossover point the statistics blame, with that point.
    struct BlamedPlace
    {
        std::uint32_t place;
        std::uint32_t point;
    };
    std::vector<BlamedPlace> blamedPlaces;
    std::vector<std::uint8_t> flags;
};

// Counts a child's genes per key and compares them with the parents, reusing its buffers.
class EffectCounter
{
public:
    EffectCounter(const Analysis& analysis, const GenePlaces& places, const ResumeSources& sources)
        : placeCount(places.Total()),
          secondSide(places.first[1]), sideGenes{{{places.first[0], places.first[0] + places.genes[0]},
                                                  {places.first[1], places.first[1] + places.genes[1]}}},
          counts(analysis.keys.size(), 0), missingKeys(analysis.keys.size()),
          extraCopies(analysis.keys.size()), keyAt(places.Total(), 0)
    {
        parents.reserve(analysis.keys.size());
        for (std::size_t k = 0; k < analysis.keys.size(); ++k)
        {
            const std::int32_t first = analysis.keyCounts[0][k];
            const std::int32_t second = analysis.keyCounts[1][k];
            parents.push_back({std::max(first, second), first > 0 && second > 0});
        }
        for (std::size_t side = 0; side < 2; ++side)
            std::transform(analysis.geneKeys[side].begin(), analysis.geneKeys[side].end(),
                           keyAt.begin() + static_cast<std::ptrdiff_t>(places.first[side]),
                           [](std::size_t key) { return static_cast<std::uint32_t>(key); });
        countedPlaces.reserve(placeCount);
        for (std::size_t place = 0; place < placeCount; ++place)
            countedPlaces.push_back({keyAt[place], sources.first[place]});
        moreSources = sources.more;
    }

    // Aligned, so that the speed of its counting loops doesn't change with the code before it.
    // Gives the effect's affected genes (Effect::AffectedGenes), added up on the way.
    [[gnu::aligned(64)]] std::int32_t Measure(ChildPath& path, Effect& effect)
    {
        CountGenes(path);
        // One pass over the keys in order gives both lists sorted and leaves the counts at 0.
        // Listed through plain pointers: a child that fills the memory has every key extra.
        std::size_t* missing = missingKeys.data();
        ExtraCopy* extra = extraCopies.data();
        std::size_t missingCount = 0;
        std::size_t extraCount = 0;
        std::int32_t extraGenes = 0;
        for (std::size_t k = 0; k < counts.size(); ++k)
        {
            const std::int32_t count = counts[k];
            if (count == 0)
            {
                if (parents[k].shared)
                    missing[missingCount++] = k;
                continue;
            }
            if (count > parents[k].larger)
            {
                extra[extraCount++] = {k, count - parents[k].larger};
                extraGenes += count - parents[k].larger;
            }
            counts[k] = 0;
        }
        effect.missing.assign(missing, missing + missingCount);
        effect.extra.assign(extra, extra + extraCount);
        return static_cast<std::int32_t>(missingCount) + extraGenes;
    }

private:
    struct ParentCounts
    {
        std::int32_t larger;
        bool shared;
    };

    // What the count of a long child reads of each place: the key of its gene and the first place
    // copying resumes at it from, side by side; the other sources apart (ResumeSources).
    struct CountedPlace
    {
        std::uint32_t key;
        std::uint32_t source;
    };

    // A child that keeps crossing back to the same early genes copies them many times over: when
    // its genes outnumber those of the stretch of each side it covers, each gene of the stretch is
    // counted once with the number of segments that hold it, as for a child that marked them.
    void CountGenes(ChildPath& path)
    {
        std::int32_t* changes = path.copyChanges.data();
        if (path.changesMarked)
        {
            AddCrossedCopies(path);
            path.countChanges = ManyCrossovers(path);
            return;
        }
        const PathSegment* segments = path.segments.data();
        std::size_t copied = 0;
        std::array<std::size_t, 2> low{npos, npos};
        std::array<std::size_t, 2> high{0, 0};
        for (std::size_t s = 0; s < path.segmentCount; ++s)
        {
            if (segments[s].begin >= segments[s].end)
                continue;
            copied += segments[s].end - segments[s].begin;
            const std::size_t side = segments[s].begin < secondSide ? 0 : 1;
            low[side] = std::min<std::size_t>(low[side], segments[s].begin);
            high[side] = std::max<std::size_t>(high[side], segments[s].end);
        }
        path.countChanges = ManyCrossovers(path);
        std::size_t spanned = 0;
        for (std::size_t side = 0; side < 2; ++side)
            if (low[side] < high[side])
                spanned += high[side] - low[side];
        if (copied <= spanned)
        {
            // Through locals: the counts' stores could otherwise alias the segment's end.
            std::int32_t* geneCounts = counts.data();
            const std::uint32_t* keys = keyAt.data();
            for (std::size_t s = 0; s < path.segmentCount; ++s)
            {
                const std::size_t end = segments[s].end;
                for (std::size_t p = segments[s].begin; p < end; ++p)
                    ++geneCounts[keys[p]];
            }
            return;
        }
        // An empty segment's two changes cancel where it stands.
        for (std::size_t s = 0; s < path.segmentCount; ++s)
        {
            ++changes[segments[s].begin];
            --changes[segments[s].end];
        }
        for (std::size_t side = 0; side < 2; ++side)
            if (low[side] < high[side])
            {
                AddCopies(changes, low[side], high[side]);
                changes[high[side]] = 0;
            }
    }

    // Counts the genes of places from .. to - 1 as often as the segments hold them and clears
    // their changes. The places past a side's last gene hold no copy.
    void AddCopies(std::int32_t* changes, std::size_t from, std::size_t to)
    {
        std::int32_t copies = 0;
        for (std::size_t p = from; p < to; ++p)
        {
            copies += changes[p];
            changes[p] = 0;
            counts[keyAt[p]] += copies;
        }
    }

    // A long child's copies: each of its crossings ended a segment where it was and began one
    // where copying resumed (random events marked what they changed of that themselves), so a
    // place's copies change by its own changes, less its crossings, plus those of the places
    // that resume at it. One pass over every place, gathering those, without a branch to
    // mispredict; then both are cleared for the next child. Aligned and apart, so that the speed
    // of its loop doesn't change with the code around it.
    [[gnu::noinline, gnu::aligned(64)]] void AddCrossedCopies(ChildPath& path)
    {
        std::int32_t* changes = path.copyChanges.data();
        std::int32_t* crossings = path.crossings.data();
        for (const ResumeSources::Extra& extra : moreSources)
            changes[extra.place] += crossings[extra.source];
        const CountedPlace* counted = countedPlaces.data();
        std::int32_t* geneCounts = counts.data();
        std::int64_t crossovers = 0;
        // Each segment begins and ends within its side, and the places past a side's genes hold
        // no copy nor crossing: each side's genes are counted from no copies.
        for (const auto& [from, to] : sideGenes)
        {
            std::int32_t copies = 0;
            for (std::size_t place = from; place < to; ++place)
            {
                const std::int32_t count = crossings[place];
                crossovers += count;
                copies += changes[place] - count + crossings[counted[place].source];
                geneCounts[counted[place].key] += copies;
            }
        }
        std::fill(path.crossings.begin(), path.crossings.end(), 0);
        std::fill(path.copyChanges.begin(), path.copyChanges.end(), 0);
        path.crossovers = static_cast<std::size_t>(crossovers);
    }

    // Whether the next child marks its changes: the segments it would list, about one a crossover,
    // then cost more than counting every place and reading off the points it crossed.
    bool ManyCrossovers(const ChildPath& path) const { return path.crossovers > placeCount / 4; }

    std::size_t placeCount;
    std::size_t secondSide;
    // Per side, its first place and the place past its last gene.
    std::array<std::array<std::size_t, 2>, 2> sideGenes;
    std::vector<std::int32_t> counts;
    std::vector<ParentCounts> parents;
    // Room for every key in each list of a child's effect.
    std::vector<std::size_t> missingKeys;
    std::vector<ExtraCopy> extraCopies;
    // Per place, the key of its gene; 0 past a side's last gene, where no copy is counted.
    std::vector<std::uint32_t> keyAt;
    std::vector<CountedPlace> countedPlaces;
    std::vector<ResumeSources::Extra> moreSources;
};

// The rows a crossover at each point spans, when its match is out of order, and the rows of
// the genes of each key without out-of-order matches: what the blame of a child's damage looks
// up, made once for a run.
class BlameRows
{
public:
    struct Range
    {
        std::size_t match = npos;
        std::size_t firstRow = 0;
        std::size_t lastRow = 0;
    };

    explicit BlameRows(const Analysis& a) : pointRanges(a.points.size()), keyRowsStart(a.keys.size() + 1, 0)
    {
        for (std::size_t p = 0; p < a.points.size(); ++p)
        {
            const CrossoverPoint& point = a.points[p];
            const auto match = static_cast<std::size_t>(a.matchOfPoint[p]);
            if (!a.matches[match].outOfOrder)
                continue;
            const auto side = static_cast<std::size_t>(point.side);
            const std::size_t left = a.rowOfGene[side][point.position];
            const std::size_t resumed = a.rowOfGene[1 - side][point.resumePosition];
            pointRanges[p] = {match, std::min(left, resumed), std::max(left, resumed)};
        }
        for (std::size_t k = 0; k < a.keys.size(); ++k)
        {
            keyRowsStart[k + 1] = keyRowsStart[k];
            if (!a.keyMatches[k].empty())
                continue;
            // Each side's rows rise with its genes.
            const auto rowsOf = [&a, k](std::size_t side, std::size_t i)
            { return a.rowOfGene[side][a.keyPositions[side][k][i]]; };
            const std::size_t count0 = a.keyPositions[0][k].size();
            const std::size_t count1 = a.keyPositions[1][k].size();
            for (std::size_t i = 0, j = 0; i < count0 || j < count1;)
            {
                if (j == count1 || (i < count0 && rowsOf(0, i) < rowsOf(1, j)))
                    keyRows.push_back(rowsOf(0, i++));
                else
                    keyRows.push_back(rowsOf(1, j++));
            }
            keyRowsStart[k + 1] = keyRows.size();
        }
    }

    // The range of a crossover at the point; match npos when its match is in order.
    const Range& OfPoint(std::size_t point) const { return pointRanges[point]; }

    template <typename Visit> void VisitKeyRows(std::size_t key, Visit visit) const
    {
        for (std::size_t i = keyRowsStart[key]; i < keyRowsStart[key + 1]; ++i)
            visit(keyRows[i]);
    }

private:
    std::vector<Range> pointRanges;
    std::vector<std::size_t> keyRowsStart;
    std::vector<std::size_t> keyRows;
};

// The figures of the children of one run.
class StatisticsTally
{
public:
    StatisticsTally(const Analysis& analysis, const PathSimulator& simulator, bool attribute)
        : a(analysis), counter(analysis, simulator.Places(), simulator.Sources()), attributing(attribute),
          countedFor(analysis.matches.size(), -1), keyBlamedFor(analysis.keys.size(), -1),
          keyBlames(analysis.keys.size(), 0)
    {
        figures.matchCounts.assign(analysis.matches.size(), 0);
        if (attributing)
        {
            blameRows.emplace(analysis);
            heldRuns.resize(analysis.points.size());
            keyOfMatch.reserve(analysis.matches.size());
            for (const auto& match : analysis.matches)
                keyOfMatch.push_back(static_cast<std::uint32_t>(match.key));
            blamesOwnMatches.reserve(analysis.keys.size());
            for (const auto& matches : analysis.keyMatches)
                blamesOwnMatches.push_back(matches.empty() ? 0 : 1);
        }
    }

    void Add(std::int32_t child, ChildPath& path)
    {
        const std::int32_t affectedGenes = counter.Measure(path, effect);
        figures.deletions += path.deletions;
        figures.duplications += path.duplications;
        if (path.deletions != 0 || path.duplications != 0)
            ++figures.withRandomEvents;
        if (!effect.Empty())
            ++figures.affected;
        if (!effect.missing.empty())
            ++figures.withMissing;
        if (affectedGenes >= 10)
            ++figures.severe;
        if (path.stopReason == StopMemoryLimit)
            ++figures.memoryLimited;
        else if (path.stopReason == StopLengthLimit)
            ++figures.lengthLimited;
        if (!effect.Empty() && attributing)
            Attribute(child, path);
    }

    // The figures so far, for the given number of simulations.
    OffspringStatistics Figures(std::int32_t simulations) const
    {
        OffspringStatistics total = figures;
        total.simulations = simulations;
        for (std::size_t k = 0; k < keyBlames.size(); ++k)
            for (const std::int32_t m : a.keyMatches[k])
                total.matchCounts[static_cast<std::size_t>(m)] += keyBlames[k];
        return total;
    }

private:
    // A row of a gene of a key being blamed, and the key's place in that list.
    struct KeyRow
    {
        std::uint32_t row;
        std::uint32_t place;
        bool operator<(const KeyRow& other) const { return row < other.row; }
    };

    // A match blamed through a crossover's rows, unless its key has blamed it in this child already.
    void Blame(std::int32_t child, std::size_t match)
    {
        if (keyBlamedFor[keyOfMatch[match]] == child || countedFor[match] == child)
            return;
        countedFor[match] = child;
        ++figures.matchCounts[match];
    }

    // The run of keyRows a point's range holds, found for the keys of keyRowsNumber.
    struct HeldRun
    {
        std::uint32_t keyRowsNumber = 0;
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };

    // Each range blames its match when it holds a row of any of the keys; a key no range holds
    // is unattributed. With the keys' rows in order, a range finds its first one by a binary
    // search and marks the run it holds, so the cost is the rows and the ranges, not their
    // product. Children of one pair mostly blame the same keys: their rows and each range's run
    // in them are kept until the keys change.
    void BlameByRanges(std::int32_t child, const std::vector<std::int32_t>& ranges)
    {
        if (ranges.empty())
        {
            figures.unattributed += static_cast<std::int32_t>(rangeKeys.size());
            return;
        }
        if (keyRowsNumber == 0 || rangeKeys != keyRowsKeys)
        {
            keyRowsKeys = rangeKeys;
            ++keyRowsNumber;
            keyRows.clear();
            for (std::size_t i = 0; i < rangeKeys.size(); ++i)
                blameRows->VisitKeyRows(
                    rangeKeys[i],
                    [&](std::size_t row) {
                        keyRows.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(i)});
                    });
            std::sort(keyRows.begin(), keyRows.end());
        }
        heldChanges.assign(keyRows.size() + 1, 0);
        for (const std::int32_t point : ranges)
        {
            const BlameRows::Range& range = blameRows->OfPoint(static_cast<std::size_t>(point));
            HeldRun& held = heldRuns[static_cast<std::size_t>(point)];
            if (held.keyRowsNumber != keyRowsNumber)
            {
                const auto first = std::lower_bound(keyRows.begin(), keyRows.end(),
                                                    KeyRow{static_cast<std::uint32_t>(range.firstRow), 0});
                const auto last = std::upper_bound(first, keyRows.end(),
                                                   KeyRow{static_cast<std::uint32_t>(range.lastRow), 0});
                held = {keyRowsNumber, static_cast<std::uint32_t>(first - keyRows.begin()),
                        static_cast<std::uint32_t>(last - keyRows.begin())};
            }
            if (held.first == held.last)
                continue;
            Blame(child, range.match);
            ++heldChanges[held.first];
            --heldChanges[held.last];
        }
        // A byte a key rather than a bit: set and counted thousands of times a run.
        keyHeld.assign(rangeKeys.size(), 0);
        std::int32_t holding = 0;
        for (std::size_t i = 0; i < keyRows.size(); ++i)
        {
            holding += heldChanges[i];
            keyHeld[keyRows[i].place] |= holding > 0 ? 1 : 0;
        }
        for (const std::uint8_t held : keyHeld)
            figures.unattributed += 1 - held;
    }

    // A key with out-of-order matches blames every one of them: that is counted once for the key
    // and handed to its matches at the end, and taken first so that the crossovers' rows don't
    // blame them again. The rows are looked at only for the keys without such matches.
    void Attribute(std::int32_t child, const ChildPath& path)
    {
        // Through a plain pointer into room for every key.
        rangeKeys.resize(effect.missing.size() + effect.extra.size());
        std::uint32_t* keys = rangeKeys.data();
        std::size_t taken = 0;
        const auto take = [&](std::size_t key)
        {
            if (blamesOwnMatches[key] == 0)
            {
                keys[taken++] = static_cast<std::uint32_t>(key);
                return;
            }
            keyBlamedFor[key] = child;
            ++keyBlames[key];
        };
        for (const std::size_t key : effect.missing)
            take(key);
        for (const ExtraCopy& extra : effect.extra)
            take(extra.key);
        rangeKeys.resize(taken);
        if (rangeKeys.empty())
            return;
        // A crossover's range depends only on its point.
        BlameByRanges(child, path.points);
    }

    const Analysis& a;
    EffectCounter counter;
    bool attributing;
    std::optional<BlameRows> blameRows;
    // What the blame reads for every child, small: the key of each match, and per key whether it
    // has out-of-order matches, which it blames itself.
    std::vector<std::uint32_t> keyOfMatch;
    std::vector<std::uint8_t> blamesOwnMatches;
    // The last child that counted each match, so that a match counts once per child.
    std::vector<std::int32_t> countedFor;
    // The last child in which each key blamed its out-of-order matches, and in how many it did.
    std::vector<std::int32_t> keyBlamedFor;
    std::vector<std::int32_t> keyBlames;
    // Scratch of one child: the keys blamed through its ranges. The rows of the keys last
    // blamed so, in order, numbered from 1 for each new list of keys.
    std::vector<std::uint32_t> rangeKeys;
    std::vector<std::uint32_t> keyRowsKeys;
    std::vector<KeyRow> keyRows;
    std::uint32_t keyRowsNumber = 0;
    std::vector<HeldRun> heldRuns;
    std::vector<std::int32_t> heldChanges;
    std::vector<std::uint8_t> keyHeld;
    Effect effect;
    OffspringStatistics figures;
};

// Every child drawn in turn on the one engine and tallied at once.
OffspringStatistics SimulateRun(const Analysis& analysis, std::int32_t count, std::uint32_t seed,
                                SimulationOptions options, bool attribute)
{
    const PathSimulator simulator(analysis, options,
                                  attribute ? CrossoverListing::Points : CrossoverListing::None);
    MersenneTwister engine(seed);
    StatisticsTally tally(analysis, simulator, attribute);
    ChildPath path;
    for (std::int32_t child = 0; child < count; ++child)
    {
        simulator.Run(engine, path);
        tally.Add(child, path);
    }
    return tally.Figures(count);
}
} // namespace

Offspring Analysis::SimulateOffspring(std::mt19937& engine, SimulationOptions options) const
{
    ChildPath path;
    const PathSimulator simulator(*this, options, CrossoverListing::Events);
    simulator.Run(engine, path);
    Offspring child;
    const GenePlaces& places = simulator.Places();
    EffectCounter(*this, places, simulator.Sources()).Measure(path, child.effect);
    child.segments.reserve(path.segmentCount);
    for (std::size_t s = 0; s < path.segmentCount; ++s)
    {
        const PathSegment& segment = path.segments[s];
        const std::size_t side = places.SideOf(segment.begin);
        child.segments.push_back({static_cast<std::int32_t>(side), segment.begin - places.first[side],
                                  segment.end - places.first[side]});
    }
    child.events = std::move(path.events);
    child.deletions = path.deletions;
    child.duplications = path.duplications;
    child.stopReason = path.stopReason;
    return child;
}

OffspringStatistics Analysis::SimulateMany(std::int32_t count, std::uint32_t seed,
                                           SimulationOptions options) const
{
    const bool randomEvents = RandomEventsPossible(options);
    if (!randomEvents)
        return SimulateRun(*this, count, seed, options, true);
    // Random events blur which match did the damage, so the blame comes from the same children
    // without them. Each run has an engine of its own from the seed, so the two go side by side.
    const auto withoutEventsRun = [this, count, seed, options]
    {
        return SimulateRun(*this, count, seed, static_cast<SimulationOptions>(options & ~OptionRandomEvents),
                           true);
    };
    std::future<OffspringStatistics> withoutEventsLater = StartOnWorker(withoutEventsRun);
    OffspringStatistics statistics = SimulateRun(*this, count, seed, options, false);
    const OffspringStatistics withoutEvents = withoutEventsLater.get();
    statistics.matchCounts = withoutEvents.matchCounts;
    statistics.unattributed = withoutEvents.unattributed;
    return statistics;
}

} // namespace Crossover
