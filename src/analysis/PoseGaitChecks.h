#pragma once

#include "analysis/ValidationIssue.h"

class GaitGene;
class PoseGene;

// A gait whose first pose is 0 has no poses at all.
void CheckEmptyGait(GaitGene& gait, ValidationIssueList& issues);
// Pose string characters that the engine replaces or reads as something else, judged by the
// generation of the gene's genome (DNA3 without one).
void CheckPoseString(PoseGene& pose, ValidationIssueList& issues);
