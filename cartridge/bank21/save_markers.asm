; The tests of a block's save marker at HL: carry clear when its four bytes
; are the marker, HL past them; carry set at the first byte that differs, HL
; one past it. A = the last byte read, N and H clear, Z set on a match.

; Four bytes at HL against B0-B3; jumps to DIFFERS at the first other byte.
expect_marker macro b0, b1, b2, b3, differs
  ld a, (hl+)
  cp b0
  jr nz, differs
  ld a, (hl+)
  cp b1
  jr nz, differs
  ld a, (hl+)
  cp b2
  jr nz, differs
  ld a, (hl+)
  cp b3
  jr nz, differs
  endm

; The test itself: the KQV marker when h_kqv_flag passes the condition KQV.
marker_test macro kqv
  ldh a, (h_kqv_flag)
  and a
  jr kqv, .kqv
  expect_marker NQV_MARKER_0, NQV_MARKER_1, NQV_MARKER_2, NQV_MARKER_3, .differs
  jr .matches
.kqv:
  expect_marker KQV_MARKER_0, KQV_MARKER_1, KQV_MARKER_2, KQV_MARKER_3, .differs
.matches:
  scf
  ccf
  ret
.differs:
  scf
  ret
  endm

; The marker of the model that runs.
  org $527F
test_own_marker:
  marker_test nz

; The other model's marker.
  org $52B3
test_other_marker:
  marker_test z
