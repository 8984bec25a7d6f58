// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// What shiboken6 reads to find the classes the typesystem names.
#pragma once

#include <quorRotationBtn.h>
#include <quorthumbwheel.h>
