/*
 * Feeds small ini files to AppSettings::read() and checks the settings it takes or the complaint
 * it throws. The helper read() writes a text to a file and turns a thrown Error into its message,
 * so an empty string means that the file was accepted. The settings are static and keep their new
 * values after a test.
 */
#include "core/AppSettings.h"

#include "platform/Strings.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace kestu {
namespace {

/// Reads the text as a settings file and returns the complaint, if any.
QString read(const QTemporaryDir& folder, const QByteArray& text) {
    // The name comes from the text's hash, so that different texts in one folder get files of
    // their own.
    QFile file(folder.filePath(concat(qHash(text), ".ini")));
    // The file is still open when it is read by name, so without the flush its text could still
    // sit in the buffer.
    EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(text) == text.size() && file.flush());
    try {
        AppSettings::read(file.fileName());
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(AppSettings, TakesWhatTheFileNamesAndKeepsTheRest) {
    const QTemporaryDir folder;
    // An empty file is enough: the certificate has to be readable, and its relative name is
    // resolved against the folder of the ini file.
    ASSERT_TRUE(QFile(folder.filePath("portal.pem")).open(QFile::WriteOnly));

    EXPECT_EQ(read(folder, "contentRoot=http://127.0.0.1:81/kestu\nportalCertificate = portal.pem\nsalt=ab,123\n"
                           "channelServerId=0531\n"),
              "");

    // The slash at the end is added, so that paths can be appended directly.
    EXPECT_EQ(AppSettings::PATH_CDN, "http://127.0.0.1:81/kestu/");
    EXPECT_EQ(AppSettings::PORTAL_CERTIFICATE, folder.filePath("portal.pem"));
    EXPECT_EQ(AppSettings::SALT, "ab,123");
    // The leading zero does not make the number octal, which would give 345.
    EXPECT_EQ(AppSettings::CHANNEL_SERVER_ID, 531);
    // The file does not name this key, so it keeps the value it had before.
    EXPECT_EQ(AppSettings::CHANNEL_CP_ID, 23151);
}

TEST(AppSettings, SaysWhatIsWrongWithAFile) {
    const QTemporaryDir folder;
    // Calls AppSettings directly, as the helper would create the file.
    EXPECT_THROW(AppSettings::read(folder.filePath("absent.ini")), Error);
    EXPECT_THAT(read(folder, "salt=short"), HasText("salt must be six ASCII characters"));
    // Keys are matched by case: contentRoot is known, contentroot is not.
    EXPECT_THAT(read(folder, "contentroot=http://a/"), HasText("unknown key contentroot"));
    EXPECT_THAT(read(folder, "portalRoot=file:///etc"), HasText("portalRoot must be"));
    EXPECT_THAT(read(folder, "portalCertificate=absent.pem"), HasText("must name a readable file"));
    EXPECT_THAT(read(folder, "no equals sign"), HasText("is not an ini file"));
}

} // namespace
} // namespace kestu
