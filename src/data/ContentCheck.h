#pragma once
// Checks the shipped content under an assets folder: every table row parses,
// and every cross reference holds (dish steps and end records, food ids, the
// kinds' rules for FoodType, Opportunity, Num and BiaoPi, sprite names in the
// atlas indexes under Texture/, sound clips under Sound/, guide views and
// paths, message codes). Returns one line per problem, each naming the table,
// the row (1-based position in the file) and the field; an empty list means
// the content is sound.
//
// A check whose reference data is not there yet (no atlas index, no Sound
// folder) is skipped; a note saying so goes to the log, not into the result.
#include <string>
#include <vector>

namespace lp {

std::vector<std::string> CheckContent(const std::string& assetsRoot);

}  // namespace lp
