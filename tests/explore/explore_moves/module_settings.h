#pragma once

#include "generated_module_settings.h"
