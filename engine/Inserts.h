#pragma once

#include "output/InsertList.h"

#include <string>
#include <string_view>

struct ProcessingOptions;

// Fills the header, middle and footer entries that are switched on but empty
// with a template drawn at random, the keyword put in its place. Called once
// per input file; the other entries are left as they are.
void GenerateInserts(InsertList& inserts, const ProcessingOptions& options);

// Seeds the template draw. Without a call, the first GenerateInserts seeds
// it from the current time.
void SeedTemplateDraw(unsigned seed);

// The next template draw, 0..32767.
int DrawTemplateNumber();

// Every "%keyword%" of the template, left to right, replaced by keyword.
std::string FillTemplate(std::string_view templateText, const std::string& keyword);
