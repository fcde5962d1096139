#pragma once

/// The sound, the buzz and the camera shake of a blow that has landed.
void PlayHitFeedback(float shakeIntensity);
/// The same without the sound.
void PlayHitTremor(float shakeIntensity);
