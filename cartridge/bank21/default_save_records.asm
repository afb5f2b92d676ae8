; The default save records, one per model, alike but for the marker: the
; progress a new game starts with (the first level bit of w_level_bits3 and
; the pair at D52C and the byte after it at 59), followed by six bytes that
; nothing reads.

default_progress macro
  ds $1A, 0
  db $01
  ds $2C - $1B, 0
  db $59, $59, $59
  ds EXTENDED_PROGRESS_SIZE - $2F, 0
  ds 6, 0
  endm

  org $5971
default_save_record_nqv:
  db NQV_MARKER_0, NQV_MARKER_1, NQV_MARKER_2, NQV_MARKER_3
default_progress_nqv:
  default_progress

  org $59C0
default_save_record_kqv:
  db KQV_MARKER_0, KQV_MARKER_1, KQV_MARKER_2, KQV_MARKER_3
default_progress_kqv:
  default_progress
