#!/usr/bin/env python3
"""Orca's debug log read as speech: every form Orca 43 writes an utterance in."""

import unittest

from speech_log import utterances

T = "03:24:41.123456 - "
PAD = " " * 18


class SpeechLogTest(unittest.TestCase):
    CASES = [
        ("plain with voice settings",
         T + "SPEECH OUTPUT: 'Login push button.'{'established': False}",
         ["Login push button."]),
        ("plain with a voice name",
         T + "SPEECH OUTPUT: 'Happiness: 30 out of 100' voice=system{'established': False}",
         ["Happiness: 30 out of 100"]),
        ("plain with nothing after",
         T + "SPEECH OUTPUT: 'Tasks'",
         ["Tasks"]),
        ("quotes inside the words",
         T + "SPEECH OUTPUT: 'Don't have an account? push button.'{}",
         ["Don't have an account? push button."]),
        ("split over two lines",
         T + "SPEECH OUTPUT: '+14 coins. New task: Go for a walk,\n" + PAD +
         "14 coins'{'established': False}",
         ["+14 coins. New task: Go for a walk, 14 coins"]),
        ("split over three lines",
         T + "SPEECH OUTPUT: 'FAQs\n" + PAD + "How does this app work?\n" + PAD +
         "'{'established': False}",
         ["FAQs How does this app work?"]),
        ("list form",
         T + "SPEECH OUTPUT: ['Happiness', 'progress bar', '30 percent']",
         ["Happiness progress bar 30 percent"]),
        ("list form split over two lines",
         T + "SPEECH OUTPUT: ['Who are we?',\n" + PAD + "'Our names are: Wren']",
         ["Who are we? Our names are: Wren"]),
        ("list form with quotes and brackets in a piece",
         T + "SPEECH OUTPUT: [\"Don't [x]\", 'heading']",
         ["Don't [x] heading"]),
        ("speech among other lines",
         T + "EVENT MANAGER: something\n" + T + "SPEECH OUTPUT: 'one'{}\n" + T +
         "GENERATOR: x\n" + T + "SPEECH OUTPUT: 'two'{}",
         ["one", "two"]),
        ("no speech", T + "EVENT MANAGER: something", []),
    ]

    def test_forms(self):
        for name, log, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(utterances(log), expected)


if __name__ == "__main__":
    unittest.main()
