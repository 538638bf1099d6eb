// The block about the current port that every menu shows above its items.
#pragma once

void dsp_display_instance_header();
