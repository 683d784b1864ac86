// The facts a level item can have, as the state writes them: what an expectation's
// fact is checked against, so that a misspelt fact is an error rather than a check
// that never holds, or with `not` always does.
#pragma once

#include <string>
#include <vector>

#include "world_effects.h"

namespace hostsim {

// The words of a fact; a quoted text, spaces and all, is one word.
std::vector<std::string> fact_words(const std::string& fact);

// How written words meet a form: not at all, in full, or with the form's value left
// out ("invulnerable" for "invulnerable [N s]").
enum class FactFit { None, Whole, ValueLeftOut };

// The form of section `s` that the words are written in (null for none), and how.
const std::string* fact_form(Section s, const std::vector<std::string>& words, FactFit& fit);

// True when the words (a fact as the state writes it) are of `form` with any value.
bool of_form(const std::string& form, const std::vector<std::string>& words);

// Every form of the section, for an error: "locked, unlocked, position [N], ...".
std::string fact_forms_text(Section s);

}  // namespace hostsim
