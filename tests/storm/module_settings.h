// The faulty test module is sized as the generated modules are.
#pragma once

#include "generated_module_settings.h"
