#pragma once

class Gene;

// Stand-in until the brain update order is built: only the query of where a DNA3 lobe or tract
// stands in its genome's update order, which the field registry shows.

// Placement codes of a lobe or tract against the other components of its genome.
namespace BrainUpdatePlacement
{
constexpr int NotScheduled = -1;
constexpr int JustBefore = 0;
constexpr int With = 1;
constexpr int JustAfter = 2;
// No other component is scheduled.
constexpr int Alone = 3;
} // namespace BrainUpdatePlacement

// NotScheduled for a null gene, a gene that is no lobe or tract, or one with update time 0; a
// gene in no genome has no others and stands alone.
int GetBrainUpdatePlacement(const Gene* component);
