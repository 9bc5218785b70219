#pragma once

#include <string>

#include "engine/catalogue/Catalogue.h"
#include "engine/ports/DeviceFacts.h"
#include "engine/ports/Settings.h"

/// Where the game's own files and the player's are on this machine. Failures throw std::runtime_error with a line
/// that is fit to show.
namespace Host::Installation {

/// Which folder of baked content beside the executable the process reads: "catalogue" unless told otherwise, before the
/// first read.
void ChooseCatalogue(std::string folder);
/// Reads the baked content, which is beside the executable.
Engine::Catalogue::FileReader CatalogueReader();
/// The same content on one shelf for the whole process, which every run on it shares.
std::shared_ptr<Engine::Catalogue::Shelf> SharedCatalogue();

/// $XDG_DATA_HOME/parlow.
std::string DefaultDataDirectory();

/// The settings that ship beside the executable.
Engine::Settings ShippedSettings();

/// The shipped settings under $XDG_CONFIG_HOME/parlow/settings.json, when the player has one.
Engine::Settings PlayerSettings();

void MergeSettingsFile(Engine::Settings& settings, const std::string& path);

/// A capable phone, but for what the "device" settings say.
Engine::DeviceFacts DescribeDevice(const Engine::Settings& settings, Engine::DeviceFacts facts = {});

}  // namespace Host::Installation
