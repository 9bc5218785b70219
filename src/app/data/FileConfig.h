#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Where each record is saved, and the key that enciphers it.
class FileConfig {
public:
    /// "userdata" is kept in /userdata.bin and backed up in /userdatabk.bin.
    static std::string File(std::string_view stem);
    static std::string BackupFile(std::string_view stem);

    static std::string AppDataFile() { return File("appdata"); }
    static std::string AppDataBackupFile() { return BackupFile("appdata"); }
    static std::string UserDataFile() { return File("userdata"); }
    static std::string UserDataBackupFile() { return BackupFile("userdata"); }
    static std::string MergeDataFile() { return File("mergedata"); }
    static std::string MergeDataBackupFile() { return BackupFile("mergedata"); }
    static std::string GameStatsFile() { return File("gamestats"); }
    static std::string GameStatsBackupFile() { return BackupFile("gamestats"); }
    static std::string RoomDataFile(int roomId) { return File("roomdata" + std::to_string(roomId)); }
    static std::string RoomDataBackupFile(int roomId) { return File("roomdatabk" + std::to_string(roomId)); }
    static std::string HelpRoomDataFile(int roomId) { return File("helproomdata" + std::to_string(roomId)); }
    static std::string HelpRoomDataBackupFile(int roomId) { return File("helproomdatabk" + std::to_string(roomId)); }

    // These three are plain text, and have no backup.
    static std::string TADataFile() { return File("tadata"); }
    static std::string AdDataFile() { return File("addata"); }
    static std::string AdPaidDataFile() { return File("adpaiddata"); }

    static std::string GameEncryptKey();
};

}  // namespace Game
