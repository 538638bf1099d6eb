#include "support/flashImages.h"
#include "support/vrelTest.h"

#include <filesystem>

namespace {

constexpr const char* kRebootBanner = "!!! Reboot of Operating system is required to activate flash update. !!!\n";
constexpr const char* kResetQuestion = "Activate flash update when update complete (card reset)";
constexpr const char* kNewVersion = R"("6.01.02")";

class FlashUpdate : public VrelTest {
protected:
    FlashUpdate()
    {
        writeFile("k5k.img", makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST)));
        writeFile("any.img", makeImage(imageFor(CNA_ANY_ID)));
    }

    std::string version(int adapter) const { return host.get(place(adapter) + "/versions/flash"); }

    // "null" for a card that was never reset.
    std::string resets(int adapter) const { return host.get(place(adapter) + "/reset/count"); }

    Outcome updateAtThePrompts(VrelStatus expected, std::string_view answers) const
    {
        return session([=] { EXPECT_EQ(vrel_UpdateFlashBootAndFirmwareImagesInteractive(0), expected); }, answers);
    }

private:
    static std::string place(int adapter) { return "/adapters/" + std::to_string(adapter); }
};

TEST_F(FlashUpdate, TheSampleUpdatesTheFirstAdapterOnly)
{
    const std::string samples = VREL_SOURCE_DIR "/sim/samples/";
    EXPECT_EQ(runWords({"-validateflash", "1", samples + "k5k.img"}).status, 54u);

    const Outcome update = runWords({"-updimages", "1", samples + "k5k.img"});
    EXPECT_EQ(update.status, 0u);
    EXPECT_THAT(update.out, HasSubstr("k5k.img, please wait ...\nValidating Flash Image File... Success\n"));
    EXPECT_THAT(update.out, EndsWith("Validating Flash Update... Success\n"
                                     "Successfully updated flash (Boot & Firmware images).\n"
                                     "Successfully reset card.\n"));
    EXPECT_THAT(run("-icna 1").out, HasSubstr(": 2.11.03\n"));
    EXPECT_THAT(runWords({"-validateflash", "1", samples + "k5k.img"}).out,
                EndsWith("Successfully validated flash on adapter MV4712.\n"));

    EXPECT_EQ(runWords({"-updimages", samples + "k5k.img"}).status, 3 * 32u);
    EXPECT_EQ(runWords({"-updimages", samples + "foreign.img"}).status, 4 * 32u);
}

// Without prompts the menu's export cannot ask for a file, so it refuses as a command line without one does.
TEST_F(FlashUpdate, TheMenuExportWithoutPromptsRefusesWithItsLine)
{
    const Outcome outcome = session([] {
        vrel_SetInteractiveMode(0);
        EXPECT_EQ(vrel_UpdateFlashBootAndFirmwareImagesInteractive(0), 100u);
    });
    EXPECT_EQ(outcome.err,
              "Error: A parameter was invalid. Please use -h switch to display proper usage.\nError: rc=100 (0x64)\n");
    EXPECT_THAT(outcome.callsTo("cnaLoadFlashImage"), IsEmpty());
}

TEST_F(FlashUpdate, TakesItsWordsInFourFormsAndRefusesTheRest)
{
    const struct {
        const char* words;
        VrelStatus status;
        size_t loads;
        const char* lastLoad;
    } cases[] = {
        {"any.img", 0, 4, "adapter=3 reset=1"},
        {"4 any.img", 0, 1, "adapter=1 reset=1"},
        {"NoReset any.img", 0, 4, "adapter=3 reset=0"},
        {"5 noreset any.img", 0, 1, "adapter=2 reset=0"},
        {"", 100},
        {"2", 100},
        {"reset", 100},
        {"2 reset", 100},
        {"9 any.img", 100},
        {"0 any.img", 100},
        {"4294967297 any.img", 100},
        {"9 reset any.img", 103},
        {"reset 1 any.img", 100},
        {"1 maybe any.img", 100},
        {"1 reset any.img more", 100},
        {"1 missing.img", 110},
    };
    for (const auto& [words, status, loads, lastLoad] : cases) {
        const Outcome outcome = run(std::string{"-updimages "} + words);
        const auto calls = outcome.callsTo("cnaLoadFlashImage");
        EXPECT_EQ(outcome.status, status) << words;
        ASSERT_THAT(calls, SizeIs(loads)) << words;
        if (loads != 0) {
            EXPECT_THAT(calls.back(), HasSubstr(lastLoad)) << words;
            EXPECT_EQ(outcome.out.find(kRebootBanner) != std::string::npos, std::string_view{lastLoad}.ends_with('0'));
        }
    }
}

TEST_F(FlashUpdate, ABadImageChangesNothing)
{
    std::string damaged = readFile("k5k.img");
    damaged.pop_back();
    writeFile("damaged.img", damaged);
    writeFile("tamsa.img", makeImage(imageFor(CNA_DEVICE_ID_TAMSA_FIRST)));
    writeFile("empty.img", "");
    std::filesystem::create_directory(path("folder"));
    std::filesystem::copy_file(path("k5k.img"), path("huge.img"));
    std::filesystem::resize_file(path("huge.img"), (1ull << 32) + readFile("k5k.img").size());

    const struct {
        const char* file;
        VrelStatus update, offline, validation;
        const char* offlineText;
    } cases[] = {
        {"tamsa.img", 32, 191, 32, "Failed to update flash (offline) for 1. CNA Port Index\n"},
        {"damaged.img", 33, 191, 33, "\nERROR: "},
        {"empty.img", 33, 191, 33, "Flash image file error - NULL or size 0\n"},
        {"missing.img", 110, 110, 1, ""},
        {"folder", 1, 100, 1, "Error while reading file=folder\n"},
        {"huge.img", 102, 100, 1, "Error while reading file=huge.img\n"},
    };
    const std::string before = host.get("");
    for (const auto& [file, update, offline, validation, offlineText] : cases) {
        const std::string words = std::string{" 1 "} + file;
        EXPECT_EQ(run("-updimages" + words).status, update) << file;
        EXPECT_EQ(run("-validateflash" + words).status, validation) << file;
        const Outcome outcome = run("-offline_flash" + words);
        EXPECT_EQ(outcome.status, offline) << file;
        EXPECT_THAT(outcome.out, HasSubstr(offlineText));
    }
    EXPECT_EQ(host.get(""), before);

    // Its size is 0, but it never ends.
    EXPECT_THAT(run("-offline_flash 1 /dev/zero").out, "Error while reading file=/dev/zero\n");
}

TEST_F(FlashUpdate, NoModeResetsTheCardThatTheHostBootsFrom)
{
    for (const char* boot : {R"({"fromSan": true})", R"({"iscsiMode": 1})", R"({"iscsiMode": 254})"}) {
        host.set("/adapters/0/boot", boot);
        EXPECT_THAT(run("-updimages 1 reset k5k.img").out, HasSubstr(kRebootBanner));
        EXPECT_THAT(run("-offline_flash 1 reset k5k.img").out, HasSubstr(kRebootBanner));
        EXPECT_EQ(run("-cardreset 1").out,
                  "=== Card Reset for 1. CNA Port Index ===\nBoot settings do not allow to reset "
                  "this card. Reboot is required for the changes to take effect.\n");

        const Outcome asked = updateAtThePrompts(0, "k5k.img\nyes\nyes\n");
        EXPECT_THAT(asked.out, HasSubstr("NOTE: Boot From SAN mode is enabled, so card reset must not happen.\n"));
        EXPECT_THAT(asked.out, Not(HasSubstr(kResetQuestion)));

        const Outcome quiet = session([] {
            vrel_rztool_SetSilent(1);
            const FlashUpdateRequest request{.imageFile = "k5k.img", .reset = 1};
            EXPECT_EQ(vrel_kvutoolFlashUpdate(&request), 0u);
        });
        EXPECT_THAT(quiet.callsTo("cnaLoadFlashImageV3 adapter=0 reset=0"), SizeIs(1));
        EXPECT_EQ(resets(0), "null") << boot;
    }
    EXPECT_EQ(version(0), kNewVersion);

    host.set("/adapters/0/boot", R"({"iscsiMode": 255})");
    EXPECT_EQ(run("-cardreset 1").status, 0u);
    EXPECT_EQ(resets(0), "1");
}

// The host may boot through a card whose boot settings cannot be read.
TEST_F(FlashUpdate, UnknownBootSettingsForbidTheReset)
{
    host.fail("cnaGetAdapterBootInfo", 14);
    EXPECT_THAT(updateAtThePrompts(0, "k5k.img\nyes\nyes\n").out,
                HasSubstr("NOTE: The boot settings of this card cannot be read, so card reset must not happen.\n"));
    const Outcome unattended = run("-updimages 1 k5k.img");
    EXPECT_EQ(unattended.status, 0u);
    EXPECT_THAT(unattended.out,
                HasSubstr("Warning: The boot settings of this card cannot be read; it is not reset.\n"));
    EXPECT_THAT(unattended.out, HasSubstr(kRebootBanner));
    ASSERT_EQ(run("-offline_enable_devices").status, 0u);
    EXPECT_THAT(run("-offline_flash 1 k5k.img").out,
                HasSubstr("Unable to read the boot settings of this adapter; it is not reset.\n"));
    EXPECT_EQ(resets(0), "null");
}

TEST_F(FlashUpdate, TheBrannotSwitchGoesByTheCardBeingResetNotByTheCurrentPort)
{
    configure("van.trel.trace.generic.params.39 = w");
    EXPECT_EQ(run("-updimages any.img").status, 0u);
    EXPECT_EQ(run("-cardreset").status, 0u);
    EXPECT_EQ(resets(0), "3");
    EXPECT_EQ(resets(3), "null");

    session([] {
        ASSERT_EQ(vrel_SetPortInstance(7), 0u);
        EXPECT_EQ(command("-cardreset"), 0u);
    });
    EXPECT_EQ(resets(0), "5");
    EXPECT_EQ(resets(3), "null");
}

TEST_F(FlashUpdate, TheDialogueDecidesOnTheLoadAndTheReset)
{
    const struct {
        const char* answers;
        VrelStatus status;
        const char* load;
        const char* text;
    } cases[] = {
        {"", 1, nullptr, "Unable to read filename from user.\n"},
        {"\n", 1, nullptr, "To be installed flash version: Unable to determine.\n"},
        {"nosuch.img\n", 1, nullptr, "Unable to open file: nosuch.img\n"},
        {"k5k.img\nno\n", 179, nullptr,
         "Installed flash version      : 02.10.05.00\nTo be installed flash version: 06.01.02.00\n"},
        {"k5k.img\nyes\ncancel\n", 179, nullptr, kResetQuestion},
        {"k5k.img\nyes\nno\n", 0, "cnaLoadFlashImageV3 adapter=0 reset=0", kRebootBanner},
        {".\\k5k.img\nyes\nyes\n", 0, "cnaLoadFlashImageV3 adapter=0 reset=1", "Successfully reset card.\n"},
    };
    for (const auto& [answers, status, load, text] : cases) {
        const Outcome outcome = updateAtThePrompts(status, answers);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(text));
        EXPECT_THAT(outcome.callsTo(load != nullptr ? load : "cnaLoadFlash"), SizeIs(load != nullptr ? 1 : 0))
            << answers;
    }
}

TEST_F(FlashUpdate, AnAnswerTooLongForAFileNameIsRefusedAndNotCut)
{
    // The first 256 characters of the answer name a file that exists.
    const std::string folder(200, 'd');
    std::filesystem::create_directory(path(folder));
    const std::string image = folder + "/" + std::string(51, 'i') + ".img";
    ASSERT_EQ(image.size(), 256u);
    writeFile(image, readFile("k5k.img"));

    const Outcome outcome = updateAtThePrompts(110, image + "abc\nyes\nyes\n");
    EXPECT_EQ(outcome.err, "Error: That filename is invalid.\n");
    EXPECT_THAT(outcome.callsTo("cnaLoadFlashImageV3"), IsEmpty());
    EXPECT_EQ(version(0), "null");
    EXPECT_THAT(updateAtThePrompts(0, image + "\nyes\nyes\n").callsTo("cnaLoadFlashImageV3"), SizeIs(1));
}

TEST_F(FlashUpdate, RetriesAsOftenAsConfigured)
{
    host.fail("cnaLoadFlashImageV3", 27);
    for (const auto& [setting, attempts] : {std::pair{"0", 1u}, {"many", 1u}, {"250", 100u}, {"3", 3u}}) {
        writeFile("vantrel.cfg", std::string{"van.trel.trace.generic.params.37 = "} + setting + "\n");
        const Outcome outcome = run("-updimages 1 k5k.img");
        EXPECT_EQ(outcome.status, 27u);
        EXPECT_THAT(outcome.callsTo("cnaLoadFlashImageV3"), SizeIs(attempts)) << setting;
    }

    host.clearFaults();
    host.fail("cnaLoadFlashImageV3", 27, {.calls = {1}});
    const Outcome recovered = run("-updimages 1 k5k.img");
    EXPECT_EQ(recovered.status, 0u);
    EXPECT_THAT(recovered.callsTo("cnaLoadFlashImageV3"), SizeIs(2));
}

TEST_F(FlashUpdate, ObeysTheConfiguration)
{
    configure("van.trel.trace.generic.params.35 = w");
    enableFeatureBit(29);
    const Outcome outcome = run("-updimages any.img");
    EXPECT_EQ(outcome.status, 168u);
    EXPECT_THAT(outcome.out, HasSubstr("\n\tFlash Update not available for this adapter - MV5812.\n"));
    EXPECT_THAT(outcome.calls, Contains("cnaLoadFlashImageV3 adapter=2 reset=1 flagA=1 flagB=0 path=any.img"));
    EXPECT_EQ(version(1), "null");
}

TEST_F(FlashUpdate, AnAdapterThatCannotBeReachedIsNamedAndFailsButDoesNotStopTheOthers)
{
    host.set("/adapters/1/ports", R"([{"disabled": true}, {}])");
    const std::string skipped =
        "=== Skipping CNA MV5812 (Serial Number: MVK7101T02): its first port is not available ===\n";
    const Outcome online = run("-updimages noreset any.img");
    EXPECT_EQ(online.status, 103u);
    EXPECT_THAT(online.out, HasSubstr(skipped + "=== Updating images for 4. CNA Port Index ===\n"));
    EXPECT_THAT(online.out, Not(HasSubstr("for 8. CNA Port Index")));

    const Outcome offline = run("-offline_flash noreset any.img");
    EXPECT_EQ(offline.status, 191u);
    EXPECT_THAT(offline.out, HasSubstr(skipped + "\n=== About to update flash (offline) for 4. CNA Port Index ===\n"));
    EXPECT_THAT(offline.out, Not(HasSubstr("for 8. CNA Port Index")));

    EXPECT_EQ(version(1), "null");
    EXPECT_EQ(version(3), kNewVersion);

    host.set("/adapters/1/ports", "null");
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 2});
    // The card after it has no port numbers; each skipped card counts 103.
    const Outcome unread = run("-updimages noreset any.img");
    EXPECT_EQ(unread.status, 206u);
    EXPECT_THAT(unread.out, HasSubstr("=== Skipping 3. CNA: it could not be read ===\n"
                                      "=== Skipping CNA MV4832 (Serial Number: MVK7103T04): its ports have no number, "
                                      "as an adapter before it could not be read ===\n"));
    EXPECT_EQ(run("-offline_flash noreset any.img").status, 191u);
}

TEST_F(FlashUpdate, OnlyAnAdministratorChangesACard)
{
    environment["VANTREL_ADMIN"] = "0";
    const std::string before = host.get("");
    for (const char* line : {"-updimages 1 k5k.img", "-cardreset 1", "-offline_enable_devices", "-parity 1 data=enable",
                             "-offline_flash 1 k5k.img"})
        EXPECT_EQ(run(line).status, 169u) << line;
    EXPECT_EQ(host.get(""), before);
}

TEST_F(FlashUpdate, TheResultRecordTellsWhetherToReboot)
{
    host.fail("cnaLoadFlashImageV3", 46, {.adapter = 3});
    session([] {
        const struct {
            FlashUpdateRequest request;
            VrelStatus status;
            std::vector<uint32_t> flags;
        } cases[] = {
            {{0, "k5k.img", 1}, 0, {0, 0, 1, 0}}, {{0, "k5k.img", 0}, 0, {0, 1, 0, 0}},
            {{6, "any.img", 1}, 0, {0, 1, 1, 0}}, {{2, "k5k.img", 1}, 32, {1, 0, 0, 0}},
            {{0, nullptr, 1}, ~0u, {0, 0, 0, 0}},
        };
        for (const auto& [request, status, flags] : cases) {
            FlashUpdateResult result{7, 7, 7, {7, 7}};
            EXPECT_EQ(vrel_kvutoolFlashUpdateV2(&request, &result), status);
            EXPECT_EQ((std::vector{result.failed, result.rebootRequired, result.cardReset, result.reserved[1]}), flags);
        }
        EXPECT_EQ(vrel_kvutoolFlashUpdate(nullptr), 502u);
    });
}

TEST_F(FlashUpdate, TheArgumentExportFlashesWithoutAResetOption)
{
    session([] {
        vrel_SetInteractiveMode(0);
        const char* const arguments[] = {"host", "any.img"};
        EXPECT_EQ(vrel_UpdateFlash_BootAndFirmwareImages(8, arguments), 103u);
        EXPECT_EQ(vrel_UpdateFlash_BootAndFirmwareImages(4, arguments), 0u);
    });
    EXPECT_EQ(version(2), kNewVersion);
    EXPECT_EQ(resets(2), "1");
    EXPECT_EQ(version(0), "null");
}

TEST_F(FlashUpdate, ValidatingAllCoversEveryPortAndReportsAnyFailure)
{
    ASSERT_EQ(run("-updimages any.img").status, 0u);
    EXPECT_EQ(run("-validateflash all any.img").status, 0u);
    EXPECT_EQ(run("-validateflash some any.img").status, 100u);
    EXPECT_EQ(run("-validateflash 9 any.img").status, 103u);

    host.fail("cnaPostValidateFlashImage", 29, {.adapter = 0});
    const Outcome outcome = run("-I 4 -validateflash ALL any.img");
    EXPECT_EQ(outcome.status, 206u);
    EXPECT_EQ(occurrences(outcome.out, "Validation feature not supported for this adapter MV4712.\n"), 2);
    EXPECT_EQ(occurrences(outcome.out, "Successfully validated flash"), 6);

    host.use("empty");
    EXPECT_THAT(run("-validateflash all any.img").out, EndsWith("No HBAs were discovered.\n"));
}

// An image whose versions the library cannot give is said to be of unknown version, and the listing fails.
TEST_F(FlashUpdate, AnImageVersionThatCannotBeReadFailsItsListing)
{
    for (const VrelStatus fault : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetFlashImageVersion", fault);
        const Outcome versions = run("-updimages_viewver k5k.img");
        EXPECT_EQ(versions.status, 1u) << fault;
        EXPECT_THAT(versions.err, HasSubstr("Unable to determine Flash Image Version for file: k5k.img\n")) << fault;

        const Outcome support = run("-flashsupport -s k5k.img");
        EXPECT_EQ(support.status, 102u) << fault;
        EXPECT_THAT(support.out, HasSubstr("Flash Image Version     : Unable to determine\n")) << fault;
        EXPECT_THAT(support.out, Not(HasSubstr("NIC/CNA Firmware Version: \n"))) << fault;
        EXPECT_THAT(support.out, HasSubstr("Interface IDs: ***** MATCH with image file.\n")) << fault;
    }
}

TEST_F(FlashUpdate, ShowsTheVersionsOfAFileAndOfAnAdapter)
{
    EXPECT_EQ(run("-updimages_viewver k5k.img").out, "File                : k5k.img\nFlash Image Version : 6.01.02\n");
    writeFile("notes.txt", "no image");
    EXPECT_EQ(run("-updimages_viewver notes.txt").status, 1u);

    session([] {
        char text[8] = {};
        EXPECT_EQ(vrel_GetImageVersions("k5k.img", text, sizeof text), 0u);
        EXPECT_STREQ(text, "6.01.02");
        AdapterVersions versions{};
        EXPECT_EQ(vrel_GetAdapterVersions_4Inst(3, &versions), 0u);
        EXPECT_STREQ(versions.FlashVersion, "3.01.17");
    });
}

TEST_F(FlashUpdate, ACardWithoutResetNeedsAReboot)
{
    host.set("/adapters/0/reset/supported", "false");
    const Outcome update = run("-updimages 1 k5k.img");
    EXPECT_EQ(update.status, 0u);
    EXPECT_THAT(update.out, HasSubstr(kRebootBanner));

    // The offline path asks for the reset all the same, and counts its failure.
    const Outcome offline = run("-offline_flash 1 k5k.img");
    EXPECT_EQ(offline.status, 191u);
    EXPECT_THAT(offline.out, HasSubstr("Reset is not supported for this adapter.\n"));

    host.fail("cnaChipReset", 46);
    const Outcome failed = run("-cardreset 3");
    EXPECT_EQ(failed.status, 46u);
    EXPECT_THAT(failed.err, HasSubstr("Failed to reset card.\n"));
}

// No flash update happened, so a reset that does not happen never says that one did.
TEST_F(FlashUpdate, ACardResetThatDidNotHappenSaysWhy)
{
    host.set("/adapters/1/reset/supported", "false");
    host.set("/adapters/2/boot/fromSan", "true");
    host.fail("cnaIsChipResetSupported", 14, {.adapter = 0});
    host.fail("cnaGetAdapterBootInfo", 14, {.adapter = 3});
    const struct {
        const char* port;
        VrelStatus status;
        const char* said;
    } cases[] = {
        {"1", 102, "Error: Unable to tell whether this card can be reset (System error).\n"},
        {"3", 0, "Reset not supported for this card.\n"},
        {"5", 0, "Boot settings do not allow to reset this card. Reboot is required for the changes to take effect.\n"},
        {"7", 102, "Error: Unable to read the boot settings of this card (System error).\n"},
    };
    for (const auto& [port, status, said] : cases) {
        const Outcome outcome = run(std::string{"-cardreset "} + port);
        EXPECT_EQ(outcome.status, status) << port;
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(said)) << port;
        EXPECT_THAT(outcome.out, Not(HasSubstr(kRebootBanner))) << port;
        EXPECT_THAT(outcome.callsTo("cnaChipReset"), IsEmpty()) << port;
    }

    // The update itself stands, and says why the card is left running.
    const Outcome update = run("-updimages 1 k5k.img");
    EXPECT_EQ(update.status, 0u);
    EXPECT_THAT(update.out + update.err,
                HasSubstr("Unable to tell whether this card can be reset (System error); it is not reset.\n"));
    EXPECT_THAT(update.out, HasSubstr(kRebootBanner));
    for (const char* line : {"-offline_flash 1 reset k5k.img", "-offline_flash 1 k5k.img"}) {
        const Outcome offline = run(line);
        EXPECT_EQ(offline.status, 0u) << line;
        EXPECT_THAT(offline.out,
                    HasSubstr("Unable to tell whether this adapter can be reset (System error); it is not reset.\n"));
        EXPECT_THAT(offline.out, Not(HasSubstr("Reset is not supported")));
        EXPECT_THAT(offline.out, HasSubstr(kRebootBanner));
        EXPECT_THAT(offline.callsTo("cnaLoadFlashImageBufferV2"), ElementsAre(HasSubstr("reset=0"))) << line;
        EXPECT_THAT(offline.callsTo("cnaChipReset"), IsEmpty()) << line;
    }

    host.clearFaults();
    configure("van.trel.trace.generic.params.22 = w");
    const Outcome off = run("-cardreset 1");
    EXPECT_EQ(off.status, 0u);
    EXPECT_THAT(off.out, HasSubstr("Reset of this card is switched off in the configuration.\n"));
    EXPECT_THAT(off.out, Not(HasSubstr(kRebootBanner)));
}

TEST_F(FlashUpdate, FlashesOfflineBetweenEnablingAndRestoring)
{
    EXPECT_THAT(run("-offline_enable_devices").out, EndsWith("Successfully enabled devices (offline)\n"));
    EXPECT_EQ(run("-offline_flash noreset any.img").status, 0u);
    EXPECT_THAT(run("-offline_restore").out, EndsWith("Successfully restored devices (offline)\n"));
    EXPECT_EQ(version(3), kNewVersion);
    EXPECT_EQ(resets(3), "null");

    host.fail("cnaIsolateMorvekNics", 71);
    host.fail("cnaRestoreMorvekNics", 14);
    const Outcome enabling = run("-offline_enable_devices");
    EXPECT_EQ(enabling.status, 71u);
    EXPECT_THAT(enabling.out, EndsWith("Please reboot the system before moving on the next command\n"
                                       "Failed to enable devices (offline)\n"));
    const Outcome restoring = run("-offline_restore");
    EXPECT_EQ(restoring.status, 14u);
    EXPECT_THAT(restoring.out, HasSubstr("ERROR: (Lib netPMXAPI ERROR) "));
}

TEST_F(FlashUpdate, ThePartialUpdatesOnlyAnnounceThemselvesAndAnswerThatTheyDoNothing)
{
    const Outcome one = run("-updpxe 1");
    EXPECT_EQ(one.out, "***** Functionality not implemented yet ...\n");
    EXPECT_EQ(one.status, 190u);
    const Outcome all = run("-upduefi");
    EXPECT_EQ(occurrences(all.out, "=== Updating BIOS for "), 8);
    EXPECT_EQ(all.status, 190u);
    for (const char* line : {"-updflash", "-updfcode 2", "-updmpi 1"})
        EXPECT_EQ(run(line).status, 190u) << line;
    const Outcome firmware = run("-updmpi");
    EXPECT_EQ(firmware.status, 190u);
    EXPECT_THAT(firmware.out, HasSubstr("=== Updating Active FW for 6. CNA Port Index ===\n"));
    EXPECT_THAT(firmware.out, HasSubstr("=== Updating MPI FW for 7. CNA Port Index ===\n"));
}

} // namespace
