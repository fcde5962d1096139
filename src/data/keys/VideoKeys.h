#pragma once

/// Reserved for the names of video placements.
struct VideoKeys {};
