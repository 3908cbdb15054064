// The platform's key-value preference store (ints, floats and strings by key).
#pragma once

#include "platform/engine/Preferences.h"
