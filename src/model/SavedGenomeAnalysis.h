#pragma once

class Genome;
class GeneticErrorList;

// Replaces the list with what a fresh read of the genome's saved DNA finds, engine reads
// included; when the genome cannot be saved, keeps the list's own load errors and describes the
// engine reads of the genes as they would be written.
void AnalyseSavedGenome(const Genome& genome, GeneticErrorList& errors);
