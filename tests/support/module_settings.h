// Unit tests link the shared module code directly, sized as a generated module.
#pragma once

#include "generated_module_settings.h"
