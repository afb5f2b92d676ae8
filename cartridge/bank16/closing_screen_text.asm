; The text of the closing screen: tile-writer tables, each the low byte of
; its first map cell (the writer gives the page), the tiles and $80, in the
; font of the screens' full tile set (graphics/full_tile_set.tiles): the
; letters are tiles $61-$7A, so that db "word" spells them, and $1F is the
; blank. The lines that a section writes between two exits stand in rows
; that the exits blank (16:6F5C) and that the exit before them has blanked:
; rows 3 and 4 of the upper band, clear of the actors 7 and 8 on rows 6 and
; 7; the first group's row 7, below actors 7-9; and the rows 3 and 6-8 of
; section 4's pages, written while the actors are hidden, their heading on
; row 3. Section 4's last two lines, after its last exit, stand in the cells
; that its last steps blank (16:778E, 16:77A8), the second one finished by
; the word of 16:771D. A table whose line is shorter than its tiles ends in
; blanks, on cells that are blank or that a later table of the row writes: no
; line is ever written over another, and at every moment a row shows its line
; or the part of it written so far. The final section's lines stand above the
; numbers (16:792E) and the record value (16:79AB) that they name.

CLOSING_BLANK equ $1F
CLOSING_TEXT_END equ $80

; The first cell of a line: the low byte of row ROW (0-7 of its page) and
; column COLUMN.
closing_text_at macro row, column
  db ((row) & 7) << 5 | (column)
  endm

  org $6FD0
; 6FD0, section 1, step 6: "HOME" at 9CE3, row 7, columns 3-6
  closing_text_at 7, 3
  db "home", CLOSING_TEXT_END
; 6FD6, section 1, step 8: "LAY" at 9CE8, row 7, columns 8-10
  closing_text_at 7, 8
  db "lay", CLOSING_TEXT_END
; 6FDB, section 1, step 11: "AHEAD" at 9CEC, row 7, columns 12-16
  closing_text_at 7, 12
  db "ahead", CLOSING_TEXT_END
; 6FE2, section 1, step 16: "OVER THE" at 9C66, row 3, columns 6-13
  closing_text_at 3, 6
  db "over", CLOSING_BLANK, "the", CLOSING_TEXT_END
; 6FEC, section 1, step 19: "HEATHER" at 9C83, row 4, columns 3-9
  closing_text_at 4, 3
  db "heather", CLOSING_TEXT_END
; 6FF5, section 1, step 21: "HILLS" at 9C8B, row 4, columns 11-15
  closing_text_at 4, 11
  db "hills", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 6FFE, section 2, step 4: "BY" at 9C63, row 3, columns 3-4
  closing_text_at 3, 3
  db "by", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 7005, section 2, step 6: "THE STONES" at 9C66, row 3, columns 6-15
  closing_text_at 3, 6
  db "the", CLOSING_BLANK, "stones", CLOSING_TEXT_END
; 7011, section 2, step 9: "THAT" at 9C85, row 4, columns 5-8
  closing_text_at 4, 5
  db "that", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 701A, section 2, step 11: "STAND" at 9C8A, row 4, columns 10-14
  closing_text_at 4, 10
  db "stand", CLOSING_TEXT_END
; 7021, section 2, steps 16 and 26: "ON AND ON" at 9C65, row 3, columns 5-13
  closing_text_at 3, 5
  db "on", CLOSING_BLANK, "and", CLOSING_BLANK, "on", CLOSING_BLANK, CLOSING_TEXT_END
; 702D, section 2, step 20: "OVER" at 9C84, row 4, columns 4-7
  closing_text_at 4, 4
  db "over", CLOSING_BLANK, CLOSING_TEXT_END
; 7034, section 2, step 22: "BROOKS" at 9C89, row 4, columns 9-14
  closing_text_at 4, 9
  db "brooks", CLOSING_TEXT_END
; 703C, section 2, step 30: "PAST" at 9C84, row 4, columns 4-7
  closing_text_at 4, 4
  db "past", CLOSING_TEXT_END
; 7042, section 2, step 32: "FIELDS" at 9C89, row 4, columns 9-14
  closing_text_at 4, 9
  db "fields", CLOSING_BLANK, CLOSING_TEXT_END
; 704B, section 2, step 36: "UNDER THE" at 9C61, row 3, columns 1-9
  closing_text_at 3, 1
  db "under", CLOSING_BLANK, "the", CLOSING_BLANK, CLOSING_TEXT_END
; 7057, section 2, step 37: "OLD OAKS" at 9C6B, row 3, columns 11-18
  closing_text_at 3, 11
  db "old", CLOSING_BLANK, "oaks", CLOSING_TEXT_END
; 7061, section 2, step 41: "AND ASH" at 9C83, row 4, columns 3-9
  closing_text_at 4, 3
  db "and", CLOSING_BLANK, "ash", CLOSING_TEXT_END
; 706A, section 2, step 43: "TREES" at 9C8B, row 4, columns 11-15
  closing_text_at 4, 11
  db "trees", CLOSING_TEXT_END
; 7071, section 3, step 4: "UNTIL AT LAST" at 9C63, row 3, columns 3-15
  closing_text_at 3, 3
  db "until", CLOSING_BLANK, "at", CLOSING_BLANK, "last", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 7082, section 3, step 6: "THE VALE" at 9C81, row 4, columns 1-8
  closing_text_at 4, 1
  db "the", CLOSING_BLANK, "vale", CLOSING_TEXT_END
; 708C, section 3, step 9: "LAY" at 9C8A, row 4, columns 10-12
  closing_text_at 4, 10
  db "lay", CLOSING_TEXT_END
; 7091, section 3, step 11: "NEAR" at 9C8E, row 4, columns 14-17
  closing_text_at 4, 14
  db "near", CLOSING_BLANK, CLOSING_TEXT_END
; 7098, section 3, step 16: "TOLVERMOOR" at 9C65, row 3, columns 5-14
  closing_text_at 3, 5
  db "tolvermoor", CLOSING_BLANK, CLOSING_TEXT_END
; 70A5, section 3, step 20: "SHINING" at 9C83, row 4, columns 3-9
  closing_text_at 4, 3
  db "shining", CLOSING_BLANK, CLOSING_TEXT_END
; 70AF, section 3, step 22: "BRIGHT" at 9C8B, row 4, columns 11-16
  closing_text_at 4, 11
  db "bright", CLOSING_TEXT_END
; 70B7, section 3, step 26: "ITS DOORS OPEN" at 9C63, row 3, columns 3-16
  closing_text_at 3, 3
  db "its", CLOSING_BLANK, "doors", CLOSING_BLANK, "open", CLOSING_BLANK, CLOSING_TEXT_END
; 70C8, section 3, step 27: "AND FIRES" at 9C81, row 4, columns 1-9
  closing_text_at 4, 1
  db "and", CLOSING_BLANK, "fires", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 70D8, section 3, step 31: "ALL" at 9C8B, row 4, columns 11-13
  closing_text_at 4, 11
  db "all", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 70E1, section 3, step 33: "LIT" at 9C8F, row 4, columns 15-17
  closing_text_at 4, 15
  db "lit", CLOSING_BLANK, CLOSING_TEXT_END
; 70E7, section 3, step 38: "THE JOURNEY" at 9C61, row 3, columns 1-11
  closing_text_at 3, 1
  db "the", CLOSING_BLANK, "journey", CLOSING_BLANK, CLOSING_TEXT_END
; 70F5, section 3, step 39: "ENDED" at 9C6D, row 3, columns 13-17
  closing_text_at 3, 13
  db "ended", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 7106, section 3, step 43: "AT" at 9C86, row 4, columns 6-7
  closing_text_at 4, 6
  db "at", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 710C, section 3, step 45: "HOME" at 9C89, row 4, columns 9-12
  closing_text_at 4, 9
  db "home", CLOSING_TEXT_END
; 7112, section 4, step 43: "AND EACH" at 9C63, row 3, columns 3-10
  closing_text_at 3, 3
  db "and", CLOSING_BLANK, "each", CLOSING_TEXT_END
; 711C, section 4, step 48: "HEART" at 9C6C, row 3, columns 12-16
  closing_text_at 3, 12
  db "heart", CLOSING_TEXT_END
; 7123, section 4, step 50: "AT REST" at 9C86, row 4, columns 6-12
  closing_text_at 4, 6
  db "at", CLOSING_BLANK, "rest", CLOSING_TEXT_END
first_total_line:
; 712C, final section, step 6: "TREASURES" at 9CA5, row 5, columns 5-13
  closing_text_at 5, 5
  db "treasures", CLOSING_BLANK, CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
second_total_line:
; 713A, final section, step 11: "FRIENDS" at 9D26, row 9, columns 6-12
  closing_text_at 9, 6
  db "friends", CLOSING_BLANK, CLOSING_TEXT_END
third_total_line:
; 7144, final section, step 16: "HIDDEN DOORS" at 9DA4, row 13, columns 4-15
  closing_text_at 13, 4
  db "hidden", CLOSING_BLANK, "doors", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
record_line:
; 7154, final section, step 22, scene 6: "BEST TIME" at 9E04, row 16, columns 4-12
  closing_text_at 16, 4
  db "best", CLOSING_BLANK, "time", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 7161, section 4, steps 4, 15, 26 and 34: "IN TOLVERMOOR" at 9C63, row 3, columns 3-15
  closing_text_at 3, 3
  db "in", CLOSING_BLANK, "tolvermoor", CLOSING_BLANK, CLOSING_TEXT_END
; 7171, section 4, step 6: "THE LAMPS" at 9CC5, row 6, columns 5-13
  closing_text_at 6, 5
  db "the", CLOSING_BLANK, "lamps", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 717E, section 4, step 8: "BURNED IN EVERY" at 9CE2, row 7, columns 2-16
  closing_text_at 7, 2
  db "burned", CLOSING_BLANK, "in", CLOSING_BLANK, "every", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 7191, section 4, step 10: "HOUSE AND HALL" at 9D03, row 8, columns 3-16
  closing_text_at 8, 3
  db "house", CLOSING_BLANK, "and", CLOSING_BLANK, "hall", CLOSING_BLANK, CLOSING_BLANK, CLOSING_TEXT_END
; 71A3, section 4, step 17: "THE FIDDLES" at 9CC4, row 6, columns 4-14
  closing_text_at 6, 4
  db "the", CLOSING_BLANK, "fiddles", CLOSING_TEXT_END
; 71B0, section 4, step 20: "PLAYED ALL NIGHT" at 9CE2, row 7, columns 2-17
  closing_text_at 7, 2
  db "played", CLOSING_BLANK, "all", CLOSING_BLANK, "night", CLOSING_TEXT_END
; 71C2, section 4, step 22: "FOR DANCING" at 9D04, row 8, columns 4-14
  closing_text_at 8, 4
  db "for", CLOSING_BLANK, "dancing", CLOSING_TEXT_END
; 71CF, section 4, step 28: "THE CHILDREN" at 9CC4, row 6, columns 4-15
  closing_text_at 6, 4
  db "the", CLOSING_BLANK, "children", CLOSING_TEXT_END
; 71DD, section 4, step 30: "LAUGHED AND SANG" at 9CE2, row 7, columns 2-17
  closing_text_at 7, 2
  db "laughed", CLOSING_BLANK, "and", CLOSING_BLANK, "sang", CLOSING_TEXT_END
; 71EF, section 4, step 37: "THE ELDERS" at 9CC5, row 6, columns 5-14
  closing_text_at 6, 5
  db "the", CLOSING_BLANK, "elders", CLOSING_BLANK, CLOSING_TEXT_END
; 71FC, section 4, step 39: "TOLD OLD TALES" at 9CE3, row 7, columns 3-16
  closing_text_at 7, 3
  db "told", CLOSING_BLANK, "old", CLOSING_BLANK, "tales", CLOSING_BLANK, CLOSING_TEXT_END
; 720D, section 4, step 55: "GOODNIGHT" at 9C66, row 3, columns 6-14
  closing_text_at 3, 6
  db "goodnight", CLOSING_TEXT_END
; 7218, section 4, step 57: "MY" at 9CE4, row 7, columns 4-5
  closing_text_at 7, 4
  db "my", CLOSING_TEXT_END
