; The title menu's six panel pictures, 4 rows of 9 tiles each of the title
; screen's tile set: 0 the panel without choices; 1 and 2 the choices play
; and erasure, the one or the other marked; 3 and 4 the question after the
; erasure, "no" or "yes" marked; 5 the last confirmation.

PANEL_BLANK equ $FF
PANEL_MARK equ $F0                  ; the pointer before the marked choice
PANEL_PLAY equ $F1                  ; the words, 4 tiles each
PANEL_ERASE equ $F5
PANEL_NO equ $F9
PANEL_YES equ $FB
PANEL_SURE equ $FD                  ; "sure?", 2 tiles

panel_row_blank macro
  db PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK
  endm

; A row with a four-tile word from WORD, MARK before it (the pointer or blank).
panel_row_word macro mark, word
  db PANEL_BLANK, mark, word, word + 1, word + 2, word + 3, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK
  endm

; The two-way question: the word "erase", then "no" and "yes" side by side.
panel_question macro mark_no, mark_yes
  panel_row_word PANEL_BLANK, PANEL_ERASE
  panel_row_blank
  db mark_no, PANEL_NO, PANEL_NO + 1, PANEL_BLANK, mark_yes, PANEL_YES, PANEL_YES + 1, PANEL_BLANK, PANEL_BLANK
  panel_row_blank
  endm

  org $41DF
panel_pictures:
  panel_row_blank                     ; 0: play only
  panel_row_word PANEL_BLANK, PANEL_PLAY
  panel_row_blank
  panel_row_blank
  panel_row_blank                     ; 1: play marked
  panel_row_word PANEL_MARK, PANEL_PLAY
  panel_row_word PANEL_BLANK, PANEL_ERASE
  panel_row_blank
  panel_row_blank                     ; 2: erasure marked
  panel_row_word PANEL_BLANK, PANEL_PLAY
  panel_row_word PANEL_MARK, PANEL_ERASE
  panel_row_blank
  panel_question PANEL_MARK, PANEL_BLANK   ; 3: "no" marked
  panel_question PANEL_BLANK, PANEL_MARK   ; 4: "yes" marked
  panel_row_word PANEL_BLANK, PANEL_ERASE  ; 5: sure?
  panel_row_blank
  db PANEL_BLANK, PANEL_MARK, PANEL_SURE, PANEL_SURE + 1, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK, PANEL_BLANK
  panel_row_blank
