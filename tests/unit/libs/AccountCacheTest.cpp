/*
 * Runs the account cache against a real database file in a temporary folder. The fixture moves the
 * storage root there, DBProxy reads and writes accounts in cache.db, and Vault seals the passwords
 * under a key kept elsewhere. Both are single instances shared by the tests, so a test that
 * depends on a key first names its key file. Some tests look past DBProxy, at the raw bytes or
 * through DBService, to see what was really stored.
 */
#include "libs/services/database/DBProxy.h"
#include "platform/Strings.h"
#include "platform/device/Vault.h"
#include "platform/files/FileTree.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace kestu {
namespace {

class AccountCache : public testing::Test {
protected:
    AccountCache() { storageFiles().setRoot(folder.filePath("storage")); }

    static const DBProxy& cache() { return DBProxy::getInstance(); }

    // Keeps the order in which getAccounts() lists them, since the tests compare that order as
    // well.
    static std::vector<int> uids() {
        std::vector<int> list;
        for (const DBAccount& account : cache().getAccounts())
            list.push_back(account.uid);
        return list;
    }

    QTemporaryDir folder;
};

TEST_F(AccountCache, WritesByNameAndListsTheLatestFirst) {
    ASSERT_TRUE(storageFiles().write("cache.db", "")); // As a first start that was cut short leaves it.
    // These times need more than 32 bits, and the last digit decides that account 1 comes first.
    cache().updateAccount({.uid = 1, .name = "o'brien", .use_time = 1'750'000'000'001});
    cache().updateAccount({.uid = 2, .use_time = 1'750'000'000'000});
    cache().updateAccount({.uid = 3, .name = "悟空", .use_time = 1'750'000'000'000});
    // Like account 2 it has an empty name, and accounts are written by name, so it takes the place
    // of 2.
    const DBAccount secondChannelUser{.uid = 4, .last_name = "花果山", .use_time = 1'750'000'000'000};
    cache().updateAccount(secondChannelUser);

    EXPECT_EQ(uids(), (std::vector{1, 3, 4}));
    EXPECT_EQ(cache().getAccount(4).value().toString(), secondChannelUser.toString());
    EXPECT_FALSE(cache().getAccount(2));

    // The quotes are compared as part of a name. Pasted into the statement, they would make a
    // condition that is true for all rows.
    cache().delAccount({{"name", "' OR ''='"}});
    cache().delAccount({{"name", "o'brien"}, {"uid", 1}});
    // A key names a column and cannot be bound like a value, so one that is no column has to be
    // refused before a statement runs.
    EXPECT_THROW(cache().delAccount({{"1 = 1 OR uid", 0}}), Error);
    EXPECT_EQ(uids(), (std::vector{3, 4}));
    // No criteria means all accounts, so a caller must not pass an empty map by accident.
    cache().delAccount({});
    EXPECT_TRUE(uids().empty());
}

TEST_F(AccountCache, PasswordsAreSealedUnderAKeyThatOnlyTheUserCanRead) {
    const QString keyFile = folder.filePath("home/key");
    Vault::getInstance().useKeyFile(keyFile);
    cache().updateAccount({.uid = 1, .name = "a", .password = "first-secret"});
    cache().updatePassword("a", "second's 秘密");

    // Names the same file again, so that the password has to open with the key found there.
    Vault::getInstance().useKeyFile(keyFile);
    const DBAccount account = cache().getAccount(1).value();
    EXPECT_EQ(account.password, "second's 秘密");
    EXPECT_FALSE(account.toString().contains("second"));
    // Looks at the bytes on disk: neither the current password nor the one it replaced may be
    // readable in them.
    const QByteArray file = storageFiles().read("cache.db").value();
    EXPECT_FALSE(file.contains("first") || file.contains("second"));
    EXPECT_FALSE(QFile::permissions(keyFile) & (QFile::ReadGroup | QFile::ReadOther));

    // Under a different key the account is still found, with an empty password in place of an
    // error.
    Vault::getInstance().useKeyFile(folder.filePath("home/another"));
    EXPECT_EQ(cache().getAccount(1).value().password, "");
}

TEST_F(AccountCache, WithoutAKeyStoreTheKeyGoesToTheConfigurationFolder) {
    // Points the session bus at a socket that does not exist, so that no key store answers. Both
    // variables must be set before the vault looks for its key, and they stay set for the whole
    // process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.filePath("no-bus").toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
    Vault& vault = Vault::getInstance();
    vault.useKeyFile({});
    const QString sealed = vault.seal("secret");

    // Opening the sealed text with this file named outright proves that the key was written to it.
    vault.useKeyFile(folder.filePath("config/kestu/account.key"));
    EXPECT_EQ(vault.unseal(sealed), "secret");
}

TEST_F(AccountCache, WithoutAKeyNoPasswordIsStored) {
    // /dev/null is no folder, so no key file can be created below it, whatever rights the process
    // has.
    Vault::getInstance().useKeyFile("/dev/null/key");
    cache().updateAccount({.uid = 1, .name = "a", .password = "secret"});
    // Asks the table itself, since getAccount() also gives an empty password for one it cannot
    // open. The row must exist, or at(0) would throw.
    EXPECT_EQ(DBService::getInstance().query({"SELECT password FROM accounts"}).at(0).at("password").toString(), "");
}

TEST_F(AccountCache, ABatchThatFailsChangesNothing) {
    const SqlStatement insert{"INSERT INTO accounts (uid) VALUES (?)", {7}};
    // The first statement is valid and the second is not, so the insert has to be undone. The
    // failure is not thrown, and the batch after it must still go through.
    DBService::getInstance().batch({insert, {"nonsense"}});
    DBService::getInstance().batch({insert});
    EXPECT_EQ(uids(), std::vector{7});
}

TEST_F(AccountCache, ADamagedFileActsAsAnEmptyCache) {
    // The bytes lack the header of an SQLite file. The update that follows must not throw, though
    // what it writes is lost.
    ASSERT_TRUE(storageFiles().write("cache.db", QByteArray(4096, 'x')));
    cache().updateAccount({.uid = 1});
    EXPECT_FALSE(cache().getAccount(1));
}

} // namespace
} // namespace kestu
