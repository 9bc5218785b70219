#pragma once

// What a record's source file needs to save and load itself.

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
