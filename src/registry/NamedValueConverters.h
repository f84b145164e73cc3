#pragma once

#include <any>
#include <cstdint>
#include <string>

class Gene;
class Genome;

// The shared formatters and parsers of fields whose numbers stand for something with a name:
// chemicals, organs, tissues, loci, lobes, drives, decisions, neurons, life stages, stimuli,
// expressions, gaits, poses and brain rules. Same contract as the plain converters: formatters
// fall back to a fixed text, parsers to the number rule of ParseByteFieldValue. Names follow
// the generation of the gene's genome. Unless a formatter says otherwise its value is a byte.

// 255 "(none)", 0 "<nothing>", otherwise "name (n)".
std::string FormatChemicalFieldValue(const std::any& value, const Gene* gene);
// DNA3 stimulus genes store their chemicals shifted by 148.
std::string FormatStimulusChemicalFieldValue(const std::any& value, const Gene* gene);
std::string FormatOrganFieldValue(const std::any& value, const Gene* gene);
std::string FormatTissueFieldValue(const std::any& value, const Gene* gene);
std::string FormatLocusFieldValue(const std::any& value, const Gene* gene);
// A byte lobe number, or a text returned unchanged.
std::string FormatLobeFieldValue(const std::any& value, const Gene* gene);
std::string FormatDriveFieldValue(const std::any& value, const Gene* gene);
std::string FormatDecisionScriptFieldValue(const std::any& value, const Gene* gene);
std::string FormatStimulusNeuronFieldValue(const std::any& value, const Gene* gene);
std::string FormatNeuronFieldValue(const std::any& value, const Gene* gene);
std::string FormatLifeStageFieldValue(const std::any& value, const Gene* gene);
std::string FormatStimulusFieldValue(const std::any& value, const Gene* gene);
std::string FormatFacialExpressionFieldValue(const std::any& value, const Gene* gene);
std::string FormatGaitFieldValue(const std::any& value, const Gene* gene);
std::string FormatPoseFieldValue(const std::any& value, const Gene* gene);
std::string FormatGaitPoseFieldValue(const std::any& value, const Gene* gene);
// The value is a const SVRule pointer; texts over 50 characters are cut to 47 and "...".
std::string FormatSVRuleFieldValue(const std::any& value, const Gene* gene);
// The value is a const C1C2SVRule pointer or a C1C2SVRule.
std::string FormatC1C2SVRuleFieldValue(const std::any& value, const Gene* gene);

// The user's name of a neuron with its number, else "Neuron " and the number.
std::string GetNeuronDisplayName(std::uint8_t neuron, std::uint8_t lobe, const Genome* genome,
                                 bool useVerbAndNoun);
// The DNA3 decision name; " (no verb neuron)" is added to decisions 0 to 13 that have no
// verb-lobe neuron (index below 0).
std::string GetDecisionName(std::uint8_t decision, int verbNeuron);

std::any ParseChemicalFieldValue(const std::string& text);
// "none" and "(none)" give 255.
std::any ParseOptionalByteFieldValue(const std::string& text);
// A byte lobe number from the texts FormatLobeFieldValue prints: "(none)" (or "none") gives 255,
// "Lobe " and a number that number, a DNA1/DNA2 default lobe name its lobe number, and a text
// that starts with a number is read as ParseByteFieldValue reads it. Any other text, a DNA3 lobe
// ID among them, names no lobe without a genome: FieldValueRefused.
std::any ParseLobeFieldValue(const std::string& text);
// The same, with the lobe IDs of the gene's DNA3 genome (or one without version) read first, as
// FormatLobeFieldValue prints them; trailing blanks of an ID may be left out.
std::any ParseLobeFieldValueInGenome(const std::string& text, const Gene* gene);
// A drive name of any generation, the DNA3 list searched first.
std::any ParseDriveFieldValue(const std::string& text);
std::any ParseLifeStageFieldValue(const std::string& text);
