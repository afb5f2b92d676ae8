; PLACEHOLDER of the save data's validation: leaves the progress record as
; the start-up left it.

  org $60B0
validate_progress:
  ret

; The checksum of the progress record.
  org $5233
  ret
