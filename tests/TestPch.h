// GoogleTest and the standard headers, compiled once for every test program
// (see CMakeLists.txt). Nothing of the project's own belongs here: a test
// file must see only the names it includes itself.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
