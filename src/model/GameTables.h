#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The fixed vocabulary of the games. The position of an entry is the DNA value it names; no
// table holds a fallback entry, so readers check the bound themselves.

extern const std::array<std::string_view, 4> GeneTypeNames;
// The subtype names of gene types 0 to 2 as gene lists of snippets show them; empty for any other
// pair.
std::string_view GetGeneSubtypeName(int type, int subtype);

extern const std::array<std::string_view, 7> C1LifeStageNames;
extern const std::array<std::string_view, 7> C2C3LifeStageNames;

extern const std::array<std::string_view, 4> LocusOrganNames;
extern const std::array<std::string_view, 6> CreatureTissueNames;

extern const std::array<std::string_view, 16> C1DriveNames;
extern const std::array<std::string_view, 17> C2DriveNames;
extern const std::array<std::string_view, 20> C3DriveNames;

extern const std::array<std::string_view, 16> C1DecisionNames;
extern const std::array<std::string_view, 17> C2DecisionNames;
extern const std::array<std::string_view, 16> C3DecisionNames;

// DNA3 stages above 7 count modulo 7 and are shown with the stored stage; 7 itself names none.
std::string GetLifeStageName(int versionNumber, int stage);

// "user defined lobe" for any token not in the table (compared exactly, case included).
std::string GetLobeTokenDisplayName(std::string_view token);

std::span<const std::string_view> GetC1StimulusNames();
std::span<const std::string_view> GetC2StimulusNames();
std::span<const std::string_view> GetC3StimulusNames();
// "Stimulus " and the number for a number outside the generation's list.
std::string GetStimulusName(int stimulus, int versionNumber);
