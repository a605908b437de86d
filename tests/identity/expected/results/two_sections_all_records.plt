    3    1    0    1                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    2                                                                           Line 2 : Total number of sections
    2                                                                           Line 3 : Total number of axial thrusts
  128            0.0000000E+00  9.7916185E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.3750240E+02  3.8000384E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  4.7413298E+02  3.7930639E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  7.0989175E+02  3.7860893E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  9.4477869E+02  3.7791148E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  1.1787938E+03  3.7721402E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  1.4119371E+03  3.7651656E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  1.6442086E+03  3.7581911E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  1.8756082E+03  3.7512165E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  2.1061361E+03  3.7442419E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  2.3357921E+03  3.7372674E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  2.3357921E+03  3.3975158E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  2.3357921E+03  3.1143895E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  2.3357921E+03  2.8748211E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  2.3357921E+03  2.6694767E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  2.3357921E+03  2.4915116E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  2.3357921E+03  2.3357921E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  2.3357921E+03  2.1983926E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  2.3357921E+03  2.0762597E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  2.3357921E+03  1.9669828E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  2.3357921E+03  1.8686337E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  2.3357921E+03  1.7796511E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  2.3357921E+03  1.6987579E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  2.3357921E+03  1.6248989E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  2.3357921E+03  1.5571947E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  2.3357921E+03  1.4949069E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  2.3357921E+03  1.4374105E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  2.3357921E+03  1.3841731E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.3357921E+03  1.3347383E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.3357921E+03  1.2887129E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.3357921E+03  1.2457558E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.3357921E+03  1.2055701E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3357921E+03  1.1678961E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.3357921E+03  1.1325053E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.3357921E+03  1.0991963E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.3357921E+03  1.0677907E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.3357921E+03  1.0381298E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.3357921E+03  1.0100723E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.3357921E+03  9.8349141E+07  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.3357921E+03  9.5827369E+07  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.3357921E+03  9.1152863E+07  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  2.3357921E+03  8.6913195E+07  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  2.3357921E+03  8.3050386E+07  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  2.3405398E+03  7.9677952E+07  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  2.4390422E+03  7.9642194E+07  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  2.5374517E+03  7.9606328E+07  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  2.6357683E+03  7.9570365E+07  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  2.7339912E+03  7.9534289E+07  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  2.8321197E+03  7.9498097E+07  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  2.9301535E+03  7.9461789E+07  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.0280920E+03  7.9425364E+07  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.1259348E+03  7.9388821E+07  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.2236814E+03  7.9352158E+07  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.3213314E+03  7.9315377E+07  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.4188842E+03  7.9278474E+07  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  3.5163393E+03  7.9241450E+07  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  3.6136964E+03  7.9204304E+07  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  3.7109547E+03  7.9167034E+07  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  3.8081139E+03  7.9129640E+07  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  3.9051735E+03  7.9092121E+07  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.0021329E+03  7.9054477E+07  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.0989916E+03  7.9016705E+07  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.1957490E+03  7.8978805E+07  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.2924047E+03  7.8940777E+07  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.3889581E+03  7.8902618E+07  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.4854087E+03  7.8864329E+07  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.5817559E+03  7.8825908E+07  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.6779992E+03  7.8787354E+07  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  4.7741379E+03  7.8748667E+07  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  4.8701716E+03  7.8709845E+07  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  4.9660997E+03  7.8670886E+07  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.0619215E+03  7.8631791E+07  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.1576366E+03  7.8592558E+07  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.2532443E+03  7.8553185E+07  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.3487440E+03  7.8513673E+07  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.4441351E+03  7.8474019E+07  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.5394170E+03  7.8434223E+07  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6345891E+03  7.8394283E+07  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7296507E+03  7.8354198E+07  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8246013E+03  7.8313968E+07  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  6.2032807E+03  7.8151568E+07  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  6.5801305E+03  7.7986732E+07  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.9515302E+03  7.7779359E+07  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  7.2603186E+03  7.6930528E+07  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  7.5165454E+03  7.5638193E+07  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  7.6771728E+03  7.3553751E+07  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  7.8328189E+03  7.1614344E+07  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  7.9876679E+03  6.9837533E+07  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  8.1416777E+03  6.8202536E+07  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  8.2946322E+03  6.6690510E+07  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  8.4193049E+03  6.5076753E+07  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  8.4889342E+03  6.3173464E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  8.5496368E+03  6.1342685E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  8.6099270E+03  5.9635858E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  8.6695881E+03  5.8039083E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  8.7282521E+03  5.6539285E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  8.7865111E+03  5.5131050E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  8.8443588E+03  5.3805985E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  8.9017883E+03  5.2556684E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  8.9587928E+03  5.1376590E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  9.0153653E+03  5.0259876E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  9.0714985E+03  4.9201348E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  9.1267775E+03  4.8194204E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  9.1815861E+03  4.7236456E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  9.2359569E+03  4.6324549E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  9.2883582E+03  4.5447624E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  9.3368973E+03  4.4594136E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  9.3712194E+03  4.3714143E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  9.3958410E+03  4.2830045E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  9.4142804E+03  4.1957796E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  9.4292175E+03  4.1108305E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  9.4435936E+03  4.0292666E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  9.4571822E+03  3.9507811E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  9.4704780E+03  3.8753874E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  9.4835560E+03  3.8029297E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  9.4964266E+03  3.7332389E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  9.5089783E+03  3.6661121E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  9.5213061E+03  3.6014396E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  9.5334462E+03  3.5390984E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  9.5453475E+03  3.4789421E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  9.6102842E+03  3.1573829E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  9.6680235E+03  2.8913715E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.7207951E+03  2.6677997E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.7691245E+03  2.4771156E+07  3.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.8135460E+03  2.3124703E+07  4.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.8555201E+03  2.1690278E+07  4.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.8951818E+03  2.0428762E+07  4.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.9301611E+03  1.9305295E+07  5.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.9301611E+03  1.8241398E+07  5.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  124            3.0000000E+02  1.2921566E+07                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  2.3039173E+02  3.6862677E+08  6.2500000E-07                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  4.6078179E+02  3.6862543E+08  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  6.9116091E+02  3.6861915E+08  1.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  9.2152362E+02  3.6860945E+08  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  1.1518644E+03  3.6859662E+08  3.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  1.3821779E+03  3.6858077E+08  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  1.6124099E+03  3.6855082E+08  4.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  1.8423388E+03  3.6846776E+08  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  2.0717658E+03  3.6831392E+08  5.6250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  2.3005667E+03  3.6809068E+08  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  2.5286625E+03  3.6780545E+08  6.8750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  2.7560018E+03  3.6746691E+08  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  2.9825514E+03  3.6708325E+08  8.1250000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  3.2082887E+03  3.6666157E+08  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  3.4331983E+03  3.6620782E+08  9.3750000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  3.6572697E+03  3.6572697E+08  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  3.6572697E+03  3.4421362E+08  1.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  3.6572697E+03  3.2509064E+08  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  3.6572697E+03  3.0798061E+08  1.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  3.6572697E+03  2.9258158E+08  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  3.6572697E+03  2.7864912E+08  1.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  3.6572697E+03  2.6598325E+08  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  3.6572697E+03  2.5441876E+08  1.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  3.6572697E+03  2.4381798E+08  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  3.6572697E+03  2.3406526E+08  1.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  3.6572697E+03  2.2506275E+08  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  3.6572697E+03  2.1672709E+08  1.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  3.6585545E+03  2.0906026E+08  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  3.7211136E+03  2.0530282E+08  1.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  3.7825620E+03  2.0173664E+08  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  3.8431085E+03  1.9835399E+08  1.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  3.9031328E+03  1.9515664E+08  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  3.9620701E+03  1.9210037E+08  2.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  4.0207681E+03  1.8921262E+08  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  4.0783949E+03  1.8644091E+08  2.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  4.1358142E+03  1.8381396E+08  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  4.1924337E+03  1.8129443E+08  2.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  4.2486476E+03  1.7889042E+08  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  4.3045609E+03  1.7659737E+08  2.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  4.4147162E+03  1.7228161E+08  2.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  4.5232592E+03  1.6830732E+08  2.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  4.6307736E+03  1.6464973E+08  2.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  4.7368394E+03  1.6125411E+08  2.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  4.8419298E+03  1.5810383E+08  3.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  4.9461284E+03  1.5517266E+08  3.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  5.0493855E+03  1.5243428E+08  3.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  5.1518897E+03  1.4987316E+08  3.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  5.2538433E+03  1.4747630E+08  3.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  5.3548186E+03  1.4521542E+08  3.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  5.4556289E+03  1.4309846E+08  3.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  5.5555366E+03  1.4109299E+08  3.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  5.6549803E+03  1.3919951E+08  4.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  5.7542629E+03  1.3741523E+08  4.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  5.8528114E+03  1.3571737E+08  4.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  5.9508809E+03  1.3410436E+08  4.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  6.0487932E+03  1.3257629E+08  4.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  6.1465475E+03  1.3112635E+08  4.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  6.2434071E+03  1.2973313E+08  4.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  6.3400965E+03  1.2840702E+08  4.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  6.4366316E+03  1.2714334E+08  5.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  6.5330114E+03  1.2593757E+08  5.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  6.6289131E+03  1.2477954E+08  5.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  6.7243653E+03  1.2366649E+08  5.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  6.8196657E+03  1.2260073E+08  5.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  6.9148136E+03  1.2157914E+08  5.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  7.0098082E+03  1.2059885E+08  5.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  7.1046485E+03  1.1965724E+08  5.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  7.1988678E+03  1.1874421E+08  6.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  7.2929132E+03  1.1786526E+08  6.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  7.3868075E+03  1.1701873E+08  6.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  7.4805499E+03  1.1620272E+08  6.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  7.5741397E+03  1.1541546E+08  6.5625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  7.6675760E+03  1.1465534E+08  6.6875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  7.7608579E+03  1.1392085E+08  6.8125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  7.8537139E+03  1.1320669E+08  6.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  7.9463215E+03  1.1251429E+08  7.0625000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  8.0387775E+03  1.1184386E+08  7.1875000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  8.1310811E+03  1.1119427E+08  7.3125000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  8.2232314E+03  1.1056446E+08  7.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  8.5902823E+03  1.0822403E+08  7.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  8.9541136E+03  1.0612283E+08  8.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  9.3151454E+03  1.0422540E+08  8.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  9.6736137E+03  1.0250187E+08  9.4375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  1.0028902E+04  1.0091977E+08  9.9375000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  1.0339898E+04  9.9064887E+07  1.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  1.0617440E+04  9.7073733E+07  1.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  1.0812650E+04  9.4536828E+07  1.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  1.0962448E+04  9.1832028E+07  1.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  1.1109531E+04  8.9322860E+07  1.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  1.1255266E+04  8.6997221E+07  1.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  1.1399622E+04  8.4834399E+07  1.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  1.1542211E+04  8.2814072E+07  1.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  1.1679320E+04  8.0895723E+07  1.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  1.1786693E+04  7.8906730E+07  1.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  1.1851151E+04  7.6768592E+07  1.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  1.1909366E+04  7.4725435E+07  1.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  1.1964973E+04  7.2790708E+07  1.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  1.2019756E+04  7.0965349E+07  1.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  1.2073697E+04  6.9239839E+07  1.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  1.2126776E+04  6.7605720E+07  1.7937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  1.2178568E+04  6.6053250E+07  1.8437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  1.2228439E+04  6.4572613E+07  1.8937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  1.2277319E+04  6.3163055E+07  1.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  1.2325320E+04  6.1819787E+07  1.9937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  1.2372403E+04  6.0537753E+07  2.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  1.2418651E+04  5.9312959E+07  2.0937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  1.2464021E+04  5.8141207E+07  2.1437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  1.2508455E+04  5.7018600E+07  2.1937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  1.2551445E+04  5.5939586E+07  2.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  1.2593905E+04  5.4905309E+07  2.2937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  1.2635555E+04  5.3911703E+07  2.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  1.2676642E+04  5.2957250E+07  2.3937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  1.2717124E+04  5.2039383E+07  2.4437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  1.2753342E+04  5.1141223E+07  2.4937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  1.2786975E+04  5.0268205E+07  2.5437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  1.2811969E+04  4.9395544E+07  2.5937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  1.2833179E+04  4.8541575E+07  2.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  1.2847006E+04  4.7691902E+07  2.6937500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  1.2858517E+04  4.6864755E+07  2.7437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  1.2910002E+04  4.2414790E+07  3.0437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  1.2952813E+04  3.8737384E+07  3.3437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  1.2983061E+04  3.5631041E+07  3.6437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  1.3003722E+04  3.2972986E+07  3.9437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  1.3003722E+04  3.0642054E+07  4.2437500E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=1, CurvPnt#=150
  150            3.0000000E+02  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=2, AxLd#=2, CurvPnt#=150
    2                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                            Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for soft clay
  5.7600000E-03  7.4722222E+01                                                  Line 8( 2): y, p, for soft clay
  1.8000000E-01  2.3536025E+02                                                  Line 8( 3): y, p, for soft clay
  3.6000000E-01  2.9653534E+02                                                  Line 8( 4): y, p, for soft clay
  5.4000000E-01  3.3944822E+02                                                  Line 8( 5): y, p, for soft clay
  7.2000000E-01  3.7361111E+02                                                  Line 8( 6): y, p, for soft clay
  9.0000000E-01  4.0246037E+02                                                  Line 8( 7): y, p, for soft clay
  1.0800000E+00  4.2767796E+02                                                  Line 8( 8): y, p, for soft clay
  1.2600000E+00  4.5022796E+02                                                  Line 8( 9): y, p, for soft clay
  1.4400000E+00  4.7072050E+02                                                  Line 8(10): y, p, for soft clay
  1.6200000E+00  4.8956905E+02                                                  Line 8(11): y, p, for soft clay
  1.8000000E+00  5.0706829E+02                                                  Line 8(12): y, p, for soft clay
  1.9800000E+00  5.2343651E+02                                                  Line 8(13): y, p, for soft clay
  2.1600000E+00  5.3884046E+02                                                  Line 8(14): y, p, for soft clay
  5.7600000E+00  7.4722222E+02                                                  Line 8(15): y, p, for soft clay
  5.9040000E+00  7.4722222E+02                                                  Line 8(16): y, p, for soft clay
  6.0480000E+00  7.4722222E+02                                                  Line 8(17): y, p, for soft clay
  3.6000000E+02   17                                                            Line 7:  p-y curve depth in sand, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for sand
  9.2342173E-02  2.0513282E+03                                                  Line 8( 2): y, p, for sand
  1.2031107E-01  2.4093377E+03                                                  Line 8( 3): y, p, for sand
  1.4827996E-01  2.7358358E+03                                                  Line 8( 4): y, p, for sand
  1.7624885E-01  3.0389019E+03                                                  Line 8( 5): y, p, for sand
  2.0421775E-01  3.3235998E+03                                                  Line 8( 6): y, p, for sand
  2.3218664E-01  3.5933616E+03                                                  Line 8( 7): y, p, for sand
  2.6015553E-01  3.8506460E+03                                                  Line 8( 8): y, p, for sand
  2.8812443E-01  4.0972888E+03                                                  Line 8( 9): y, p, for sand
  3.1609332E-01  4.3347056E+03                                                  Line 8(10): y, p, for sand
  3.4406221E-01  4.5640162E+03                                                  Line 8(11): y, p, for sand
  3.7203111E-01  4.7861254E+03                                                  Line 8(12): y, p, for sand
  4.0000000E-01  5.0017775E+03                                                  Line 8(13): y, p, for sand
  6.5000000E-01  6.9024529E+03                                                  Line 8(14): y, p, for sand
  9.0000000E-01  8.8031283E+03                                                  Line 8(15): y, p, for sand
  9.2250000E-01  8.8031283E+03                                                  Line 8(16): y, p, for sand
  9.4500000E-01  8.8031283E+03                                                  Line 8(17): y, p, for sand
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.5342662E-01  5.8595697E-07  2.0000000E+04 -8.3174411E+01  3.8000384E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  1.4765048E-01  1.1850286E+05  1.9487049E+04 -8.7809419E+01  3.8000384E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  1.4188557E-01  2.3384458E+05  1.8946468E+04 -9.2383957E+01  3.8000384E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  1.3614281E-01  3.4586048E+05  1.8378647E+04 -9.6889985E+01  3.7956571E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  1.3043285E-01  4.5438834E+05  1.7784019E+04 -1.0131931E+02  3.7933675E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  1.2476602E-01  5.5926871E+05  1.7163070E+04 -1.0566359E+02  3.7898638E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.1915231E-01  6.6034518E+05  1.6516336E+04 -1.0991431E+02  3.7871401E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  1.1360137E-01  7.5746474E+05  1.5844405E+04 -1.1406280E+02  3.7843250E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  1.0812249E-01  8.5047804E+05  1.5147916E+04 -1.1810022E+02  3.7814492E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  1.0272458E-01  9.3923973E+05  1.4427562E+04 -1.2201756E+02  3.7792389E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  9.7416138E-02  1.0236088E+06  1.3684093E+04 -1.2580561E+02  3.7764062E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  9.2205274E-02  1.1034488E+06  1.2918311E+04 -1.2945501E+02  3.7740604E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  8.7099666E-02  1.1786285E+06  1.2131078E+04 -1.3295617E+02  3.7721443E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  8.2106542E-02  1.2490218E+06  1.1323311E+04 -1.3629931E+02  3.7697626E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  7.7232696E-02  1.3145083E+06  1.0495990E+04 -1.3947441E+02  3.7677765E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  7.2484447E-02  1.3749737E+06  9.6501530E+03 -1.4247125E+02  3.7661123E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  6.7867630E-02  1.4303101E+06  8.7869013E+03 -1.4527932E+02  3.7645307E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  6.3387594E-02  1.4804165E+06  7.9074000E+03 -1.4788780E+02  3.7628794E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  5.9049191E-02  1.5251989E+06  7.0128797E+03 -1.5028561E+02  3.7614964E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  5.4856759E-02  1.5645710E+06  6.1046391E+03 -1.5246126E+02  3.7603468E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  5.0814114E-02  1.5984546E+06  5.1840467E+03 -1.5440286E+02  3.7594032E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  4.6924536E-02  1.6267796E+06  4.2525441E+03 -1.5609803E+02  3.7586450E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  4.3190769E-02  1.6494851E+06  3.3116485E+03 -1.5753381E+02  3.7580106E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  3.9615016E-02  1.6665194E+06  2.3629575E+03 -1.5869655E+02  3.7574338E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.6198932E-02  1.6778406E+06  1.4081525E+03 -1.5957178E+02  3.7570570E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  3.2943618E-02  1.6834172E+06  4.4900509E+02 -1.6014401E+02  3.7568733E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  2.9849616E-02  1.6832286E+06 -5.1261627E+02 -1.6039644E+02  3.7568796E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  2.6916909E-02  1.6772658E+06 -1.4747377E+03 -1.6031069E+02  3.7570763E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  2.4144916E-02  1.6655318E+06 -2.4352686E+03 -1.5986627E+02  3.7574674E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  2.1532496E-02  1.6480426E+06 -3.3919875E+03 -1.5904003E+02  3.7580607E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.9077948E-02  1.6248279E+06 -4.3518788E+03 -1.6092374E+02  3.7586971E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  1.6779024E-02  1.5958200E+06 -5.2801195E+03 -1.4848981E+02  3.7594760E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  1.4632912E-02  1.5614665E+06 -6.1324135E+03 -1.3560821E+02  3.7604363E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  1.2636284E-02  1.5222311E+06 -6.9064962E+03 -1.2241935E+02  3.7615867E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  1.0785341E-02  1.4785886E+06 -7.6009216E+03 -1.0905577E+02  3.7629390E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  9.0758543E-03  1.4310200E+06 -8.2150138E+03 -9.5641636E+01  3.7645081E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  7.5032159E-03  1.3800084E+06 -8.7488152E+03 -8.2292171E+01  3.7659817E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  6.0624962E-03  1.3260342E+06 -9.2030320E+03 -6.9113434E+01  3.7674489E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  4.7484861E-03  1.2695720E+06 -9.5789783E+03 -5.6201982E+01  3.7691186E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  3.5557367E-03  1.2110865E+06 -9.8785181E+03 -4.3644612E+01  3.7710141E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  2.4786038E-03  1.1510298E+06 -1.0104007E+04 -3.1518260E+01  3.7728197E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  1.5113014E-03  1.0898384E+06 -1.0258232E+04 -1.9890119E+01  3.7744372E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  6.4794604E-04  1.0279310E+06 -1.0344355E+04 -8.8177653E+00  3.7762713E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02 -1.1741443E-04  9.6570615E+05 -1.0365856E+04  1.6508200E+00  3.7783540E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02 -7.9076282E-04  9.0354073E+05 -1.0326473E+04  1.1477022E+01  3.7800765E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02 -1.3780615E-03  8.4178848E+05 -1.0230149E+04  2.0631069E+01  3.7816921E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02 -1.8852256E-03  7.8077894E+05 -1.0080980E+04  2.9091751E+01  3.7835409E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02 -2.3180995E-03  7.2081672E+05 -9.8831665E+03  3.6846103E+01  3.7856651E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.6824269E-03  6.6218095E+05 -9.6409614E+03  4.3888934E+01  3.7870993E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -2.9838076E-03  6.0512518E+05 -9.3586285E+03  5.0222037E+01  3.7885159E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -3.2276870E-03  5.4987740E+05 -9.0404009E+03  5.5853832E+01  3.7901691E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -3.4193375E-03  4.9664037E+05 -8.6904428E+03  6.0798855E+01  3.7921120E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -3.5638401E-03  4.4559209E+05 -8.3128148E+03  6.5077151E+01  3.7935120E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -3.6660564E-03  3.9688659E+05 -7.9114429E+03  6.8713474E+01  3.7944249E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -3.7306178E-03  3.5065478E+05 -7.4900924E+03  7.1736683E+01  3.7955267E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -3.7619200E-03  3.0700548E+05 -7.0523447E+03  7.4179241E+01  3.7968724E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -3.7641136E-03  2.6602664E+05 -6.6015772E+03  7.6076573E+01  3.7985389E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -3.7410949E-03  2.2778655E+05 -6.1409482E+03  7.7466425E+01  3.8000384E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -3.6964967E-03  1.9233526E+05 -5.6733845E+03  7.8388152E+01  3.8000384E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -3.6336775E-03  1.5970594E+05 -5.2015742E+03  7.8881954E+01  3.8000384E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -3.5557283E-03  1.2991637E+05 -4.7279629E+03  7.8988457E+01  3.8000384E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -3.4654715E-03  1.0297039E+05 -4.2547533E+03  7.8748097E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -3.3250732E-03  7.8859332E+04 -3.7867227E+03  7.7262105E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -3.1462745E-03  5.7529713E+04 -3.3307437E+03  7.4730872E+01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.9394618E-03  3.8890407E+04 -2.8925153E+03  7.1345281E+01  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.7137114E-03  2.2819530E+04 -2.4766255E+03  6.7284655E+01  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.4768491E-03  9.1709009E+03 -2.0866260E+03  6.2715167E+01  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -2.2355210E-03 -2.2199822E+03 -1.7251145E+03  5.7788676E+01  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.9952739E-03 -1.1530473E+04 -1.3938226E+03  5.2641963E+01  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.7606416E-03 -1.8945853E+04 -1.0937077E+03  4.7396337E+01  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.5352349E-03 -2.4654965E+04 -8.2504595E+02  4.2157569E+01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.3218339E-03 -2.8846404E+04 -5.8752489E+02  3.7016117E+01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.1224797E-03 -3.1705264E+04 -3.8033372E+02  3.2047606E+01  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -9.3856435E-04 -3.3410409E+04 -2.0225037E+02  2.7313511E+01  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -7.7091815E-04 -3.4132268E+04 -5.1723777E+01  2.2862021E+01  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -6.1989262E-04 -3.4031094E+04  7.3049374E+01  1.8729029E+01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -4.8543851E-04 -3.3255676E+04  1.7405413E+02  1.4939222E+01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -3.6717822E-04 -3.1942445E+04  2.5339350E+02  1.1507234E+01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -2.6447227E-04 -3.0214954E+04  3.1323171E+02  8.4388351E+00  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -1.7647946E-04 -2.8183664E+04  3.5574458E+02  5.7321223E+00  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -1.0221067E-04 -2.5946019E+04  3.8307704E+02  3.3786989E+00  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -4.0576261E-05 -2.3586740E+04  3.9730757E+02  1.3648116E+00  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02  9.5726026E-06 -2.1178328E+04  4.0041932E+02 -3.2756377E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02  4.9408699E-05 -1.8781708E+04  3.9427751E+02 -1.7197063E+00  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02  8.0099060E-05 -1.6446998E+04  3.8061276E+02 -2.8352106E+00  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02  1.0278057E-04 -1.4214355E+04  3.6100973E+02 -3.6991330E+00  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02  1.1854041E-04 -1.2114881E+04  3.3690064E+02 -4.3372288E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02  1.2840092E-04 -1.0171547E+04  3.0956311E+02 -4.7752797E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  1.3330841E-04 -8.4001238E+03  2.8012173E+02 -5.0385151E+00  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  1.3412547E-04 -6.8100866E+03  2.4955282E+02 -5.1511230E+00  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.3162635E-04 -5.4054900E+03  2.1869190E+02 -5.1358481E+00  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  1.2649504E-04 -4.1857838E+03  1.8824334E+02 -5.0136734E+00  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  1.1932547E-04 -3.1465699E+03  1.5879158E+02 -4.8035799E+00  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  1.1062368E-04 -2.2802849E+03  1.3081370E+02 -4.5223784E+00  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  1.0081150E-04 -1.5768055E+03  1.0469274E+02 -4.1846089E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  9.0231504E-05 -1.0239720E+03  8.0731410E+01 -3.8025015E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  7.9152882E-05 -6.0802856E+02  5.9165925E+01 -3.3859934E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  6.7778182E-05 -3.1398089E+02  4.0179550E+01 -2.9427985E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  5.6250588E-05 -1.2587396E+02  2.3915580E+01 -2.4785246E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  4.4661701E-05 -2.6993924E+01  1.0489497E+01 -1.9968365E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  3.3059669E-05  0.0000000E+00  0.0000000E+00 -1.4996624E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  3.3140958E+00  2.8193086E-04  8.0000000E+04 -2.3163243E+02  3.6862366E+11 Line 10(  1): nodal depth, y, M, V, p, EI
  6.0000000E+00  3.2052369E+00  5.0848830E+05  7.8570264E+04 -2.4494630E+02  3.6862366E+11 Line 10(  2): nodal depth, y, M, V, p, EI
  1.2000000E+01  3.0964276E+00  1.0081436E+06  7.7060939E+04 -2.5816181E+02  3.6862366E+11 Line 10(  3): nodal depth, y, M, V, p, EI
  1.8000000E+01  2.9877168E+00  1.4984756E+06  7.5472682E+04 -2.7125734E+02  3.6856449E+11 Line 10(  4): nodal depth, y, M, V, p, EI
  2.4000000E+01  2.8791523E+00  1.9789984E+06  7.3806281E+04 -2.8420975E+02  3.6837181E+11 Line 10(  5): nodal depth, y, M, V, p, EI
  3.0000000E+01  2.7707812E+00  2.4492316E+06  7.2062669E+04 -2.9699423E+02  3.6789870E+11 Line 10(  6): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.6626499E+00  2.9087012E+06  7.0242934E+04 -3.0958405E+02  3.6720166E+11 Line 10(  7): nodal depth, y, M, V, p, EI
  4.2000000E+01  2.5548036E+00  3.3569401E+06  6.8348331E+04 -3.2195038E+02  3.6635473E+11 Line 10(  8): nodal depth, y, M, V, p, EI
  4.8000000E+01  2.4472873E+00  3.7934899E+06  6.6380294E+04 -3.3406197E+02  2.0110960E+11 Line 10(  9): nodal depth, y, M, V, p, EI
  5.4000000E+01  2.3404500E+00  4.2178098E+06  6.4340408E+04 -3.4589990E+02  1.8019337E+11 Line 10( 10): nodal depth, y, M, V, p, EI
  6.0000000E+01  2.2344553E+00  4.6294244E+06  6.2230397E+04 -3.5743724E+02  1.6469365E+11 Line 10( 11): nodal depth, y, M, V, p, EI
  6.6000000E+01  2.1294726E+00  5.0278677E+06  6.0052145E+04 -3.6864658E+02  1.5298778E+11 Line 10( 12): nodal depth, y, M, V, p, EI
  7.2000000E+01  2.0256730E+00  5.4126848E+06  5.7807705E+04 -3.7949997E+02  1.4398308E+11 Line 10( 13): nodal depth, y, M, V, p, EI
  7.8000000E+01  1.9232268E+00  5.7834339E+06  5.5499299E+04 -3.8996882E+02  1.3690221E+11 Line 10( 14): nodal depth, y, M, V, p, EI
  8.4000000E+01  1.8223013E+00  6.1396879E+06  5.3129321E+04 -4.0002385E+02  1.3122558E+11 Line 10( 15): nodal depth, y, M, V, p, EI
  9.0000000E+01  1.7230602E+00  6.4810357E+06  5.0700344E+04 -4.0963506E+02  1.2658052E+11 Line 10( 16): nodal depth, y, M, V, p, EI
  9.6000000E+01  1.6256624E+00  6.8070837E+06  4.8215124E+04 -4.1877168E+02  1.2273870E+11 Line 10( 17): nodal depth, y, M, V, p, EI
  1.0200000E+02  1.5302611E+00  7.1174570E+06  4.5676603E+04 -4.2740214E+02  1.1953088E+11 Line 10( 18): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.4370034E+00  7.4118007E+06  4.3087914E+04 -4.3549401E+02  1.1679804E+11 Line 10( 19): nodal depth, y, M, V, p, EI
  1.1400000E+02  1.3460302E+00  7.6897812E+06  4.0452390E+04 -4.4301401E+02  1.1447804E+11 Line 10( 20): nodal depth, y, M, V, p, EI
  1.2000000E+02  1.2574752E+00  7.9510878E+06  3.7773564E+04 -4.4992795E+02  1.1247916E+11 Line 10( 21): nodal depth, y, M, V, p, EI
  1.2600000E+02  1.1714651E+00  8.1954335E+06  3.5055178E+04 -4.5620074E+02  1.1075222E+11 Line 10( 22): nodal depth, y, M, V, p, EI
  1.3200000E+02  1.0881188E+00  8.4225569E+06  3.2301187E+04 -4.6179633E+02  1.0925584E+11 Line 10( 23): nodal depth, y, M, V, p, EI
  1.3800000E+02  1.0075478E+00  8.6322229E+06  2.9515765E+04 -4.6667777E+02  1.0796843E+11 Line 10( 24): nodal depth, y, M, V, p, EI
  1.4400000E+02  9.2985510E-01  8.8242252E+06  2.6703310E+04 -4.7080711E+02  1.0684378E+11 Line 10( 25): nodal depth, y, M, V, p, EI
  1.5000000E+02  8.5513560E-01  8.9983863E+06  2.3868452E+04 -4.7414554E+02  1.0587816E+11 Line 10( 26): nodal depth, y, M, V, p, EI
  1.5600000E+02  7.8347568E-01  9.1545604E+06  2.1016055E+04 -4.7665339E+02  1.0504250E+11 Line 10( 27): nodal depth, y, M, V, p, EI
  1.6200000E+02  7.1495319E-01  9.2926337E+06  1.8151225E+04 -4.7829026E+02  1.0433750E+11 Line 10( 28): nodal depth, y, M, V, p, EI
  1.6800000E+02  6.4963698E-01  9.4125267E+06  1.5279308E+04 -4.7901515E+02  1.0373841E+11 Line 10( 29): nodal depth, y, M, V, p, EI
  1.7400000E+02  5.8758717E-01  9.5141952E+06  1.2405902E+04 -4.7878682E+02  1.0324528E+11 Line 10( 30): nodal depth, y, M, V, p, EI
  1.8000000E+02  5.2885480E-01  9.5976322E+06  7.9369965E+03 -1.0108485E+03  1.0285178E+11 Line 10( 31): nodal depth, y, M, V, p, EI
  1.8600000E+02  4.7348179E-01  9.6436708E+06  1.9526154E+03 -9.8394522E+02  1.0263883E+11 Line 10( 32): nodal depth, y, M, V, p, EI
  1.9200000E+02  4.2149123E-01  9.6532726E+06 -3.8368573E+03 -9.4587900E+02  1.0259478E+11 Line 10( 33): nodal depth, y, M, V, p, EI
  1.9800000E+02  3.7288796E-01  9.6278067E+06 -9.5098558E+03 -9.4512050E+02  1.0271188E+11 Line 10( 34): nodal depth, y, M, V, p, EI
  2.0400000E+02  3.2765919E-01  9.5673040E+06 -1.5152897E+04 -9.3589326E+02  1.0299368E+11 Line 10( 35): nodal depth, y, M, V, p, EI
  2.1000000E+02  2.8577454E-01  9.4721059E+06 -2.0714790E+04 -9.1807098E+02  1.0344758E+11 Line 10( 36): nodal depth, y, M, V, p, EI
  2.1600000E+02  2.4718620E-01  9.3428684E+06 -2.6143990E+04 -8.9166259E+02  1.0408528E+11 Line 10( 37): nodal depth, y, M, V, p, EI
  2.2200000E+02  2.1182929E-01  9.1805616E+06 -3.1389435E+04 -8.5681890E+02  1.0490738E+11 Line 10( 38): nodal depth, y, M, V, p, EI
  2.2800000E+02  1.7962277E-01  8.9864642E+06 -3.6406079E+04 -8.1539578E+02  1.0594370E+11 Line 10( 39): nodal depth, y, M, V, p, EI
  2.3400000E+02  1.5046988E-01  8.7620965E+06 -4.1198204E+04 -7.8197908E+02  1.0719974E+11 Line 10( 40): nodal depth, y, M, V, p, EI
  2.4000000E+02  1.2425949E-01  8.5086948E+06 -4.5770068E+04 -7.4197577E+02  1.0871841E+11 Line 10( 41): nodal depth, y, M, V, p, EI
  2.4600000E+02  1.0086660E-01  8.2277367E+06 -5.0082227E+04 -6.9541042E+02  1.1053381E+11 Line 10( 42): nodal depth, y, M, V, p, EI
  2.5200000E+02  8.0153408E-02  7.9209399E+06 -5.4095250E+04 -6.4226413E+02  1.1270158E+11 Line 10( 43): nodal depth, y, M, V, p, EI
  2.5800000E+02  6.1970388E-02  7.5902625E+06 -5.7769266E+04 -5.8240781E+02  1.1528219E+11 Line 10( 44): nodal depth, y, M, V, p, EI
  2.6400000E+02  4.6157634E-02  7.2379074E+06 -6.1062932E+04 -5.1548090E+02  1.1837490E+11 Line 10( 45): nodal depth, y, M, V, p, EI
  2.7000000E+02  3.2546062E-02  6.8663346E+06 -6.3931297E+04 -4.4064052E+02  1.2209384E+11 Line 10( 46): nodal depth, y, M, V, p, EI
  2.7600000E+02  2.0959064E-02  6.4782914E+06 -6.6223504E+04 -3.2342859E+02  1.2661469E+11 Line 10( 47): nodal depth, y, M, V, p, EI
  2.8200000E+02  1.1214020E-02  6.0780522E+06 -6.7728529E+04 -1.7824642E+02  1.3213366E+11 Line 10( 48): nodal depth, y, M, V, p, EI
  2.8800000E+02  3.1249501E-03  5.6708993E+06 -6.8416656E+04 -5.1129345E+01  1.3890542E+11 Line 10( 49): nodal depth, y, M, V, p, EI
  2.9400000E+02 -3.4943975E-03  5.2614648E+06 -6.8393596E+04  5.8816043E+01  1.4729902E+11 Line 10( 50): nodal depth, y, M, V, p, EI
  3.0000000E+02 -8.8278388E-03  4.8537620E+06 -6.7758861E+04  1.5276222E+02  1.5775718E+11 Line 10( 51): nodal depth, y, M, V, p, EI
  3.0600000E+02 -1.3053657E-02  4.4512263E+06 -6.6604258E+04  2.3210561E+02  1.7089928E+11 Line 10( 52): nodal depth, y, M, V, p, EI
  3.1200000E+02 -1.6341824E-02  4.0567651E+06 -6.5012716E+04  2.9840826E+02  1.8745794E+11 Line 10( 53): nodal depth, y, M, V, p, EI
  3.1800000E+02 -1.8850916E-02  3.6728129E+06 -6.3057514E+04  3.5332569E+02  2.0827413E+11 Line 10( 54): nodal depth, y, M, V, p, EI
  3.2400000E+02 -2.0725166E-02  3.3013899E+06 -6.0801954E+04  3.9852774E+02  3.6646607E+11 Line 10( 55): nodal depth, y, M, V, p, EI
  3.3000000E+02 -2.2275102E-02  2.9442167E+06 -5.8288679E+04  4.3923054E+02  3.6714394E+11 Line 10( 56): nodal depth, y, M, V, p, EI
  3.3600000E+02 -2.3536345E-02  2.6027691E+06 -5.5543907E+04  4.7569354E+02  3.6768850E+11 Line 10( 57): nodal depth, y, M, V, p, EI
  3.4200000E+02 -2.4542754E-02  2.2783701E+06 -5.2592214E+04  5.0820401E+02  3.6811035E+11 Line 10( 58): nodal depth, y, M, V, p, EI
  3.4800000E+02 -2.5326346E-02  1.9721995E+06 -4.9456386E+04  5.3707215E+02  3.6837626E+11 Line 10( 59): nodal depth, y, M, V, p, EI
  3.5400000E+02 -2.5917202E-02  1.6853058E+06 -4.6157293E+04  5.6262549E+02  3.6852203E+11 Line 10( 60): nodal depth, y, M, V, p, EI
  3.6000000E+02 -2.6343425E-02  1.4186172E+06 -4.2713804E+04  5.8520401E+02  3.6857538E+11 Line 10( 61): nodal depth, y, M, V, p, EI
  3.6600000E+02 -2.6631087E-02  1.1729543E+06 -3.9142727E+04  6.0515501E+02  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  3.7200000E+02 -2.6347580E-02  9.4890567E+05 -3.5490609E+04  6.1221793E+02  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.7800000E+02 -2.5602004E-02  7.4675827E+05 -3.1829645E+04  6.0810334E+02  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.8400000E+02 -2.4492794E-02  5.6639350E+05 -2.8221901E+04  5.9447798E+02  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.9000000E+02 -2.3107780E-02  4.0734720E+05 -2.4719641E+04  5.7294192E+02  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.1524409E-02  2.6886729E+05 -2.1365786E+04  5.4500975E+02  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.0200000E+02 -1.9810113E-02  1.4996846E+05 -1.8194470E+04  5.1209548E+02  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.0800000E+02 -1.8022790E-02  4.9483163E+04 -1.5231680E+04  4.7550115E+02  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.1400000E+02 -1.6211371E-02 -3.3891325E+04 -1.2495950E+04  4.3640887E+02  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  4.2000000E+02 -1.4416455E-02 -1.0155014E+05 -9.9990957E+03  3.9587604E+02  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  4.2600000E+02 -1.2670989E-02 -1.5494259E+05 -7.7469674E+03  3.5483340E+02  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.1000973E-02 -1.9553840E+05 -5.7402101E+03  3.1408571E+02  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  4.3800000E+02 -9.4261733E-03 -2.2479855E+05 -3.9750092E+03  2.7431458E+02  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  4.4400000E+02 -7.9608393E-03 -2.4415055E+05 -2.4438157E+03  2.3608327E+02  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  4.5000000E+02 -6.6143943E-03 -2.5496787E+05 -1.1360370E+03  1.9984297E+02  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  4.5600000E+02 -5.3921056E-03 -2.5855361E+05 -3.8686831E+01  1.6594040E+02  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  4.6200000E+02 -4.2957193E-03 -2.5612772E+05  8.6301332E+02  1.3462631E+02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  4.6800000E+02 -3.3240542E-03 -2.4881787E+05  1.5850861E+03  1.0606460E+02  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  4.7400000E+02 -2.4735508E-03 -2.3765334E+05  2.1443056E+03  8.0341901E+01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  4.8000000E+02 -1.7387724E-03 -2.2356178E+05  2.5577630E+03  5.7477252E+01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  4.8600000E+02 -1.1128572E-03 -2.0736839E+05  2.8424900E+03  3.7431750E+01  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  4.9200000E+02 -5.8791986E-04 -1.8979716E+05  3.0151392E+03  2.0117961E+01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  4.9800000E+02 -1.5540408E-04 -1.7147396E+05  3.0917199E+03  5.4089540E+00  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  5.0400000E+02  1.9361261E-04 -1.5293098E+05  3.0873872E+03 -6.8531706E+00  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  5.1000000E+02  4.6815970E-04 -1.3461238E+05  3.0162797E+03 -1.6849342E+01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  5.1600000E+02  6.7715742E-04 -1.1688069E+05  2.8914029E+03 -2.4776248E+01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  5.2200000E+02  8.2924019E-04 -1.0002387E+05  2.7245549E+03 -3.0839761E+01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  5.2800000E+02  9.3261643E-04 -8.4262665E+04  2.5262883E+03 -3.5249103E+01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  5.3400000E+02  9.9496104E-04 -6.9758123E+04  2.3059058E+03 -3.8211735E+01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  5.4000000E+02  1.0233370E-03 -5.6619012E+04  2.0714837E+03 -3.9928960E+01  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  5.4600000E+02  1.0241424E-03 -4.4909072E+04  1.8299202E+03 -4.0592226E+01  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  5.5200000E+02  1.0030793E-03 -3.4653893E+04  1.5870033E+03 -4.0380077E+01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  5.5800000E+02  9.6514160E-04 -2.5847333E+04  1.3474959E+03 -3.9455708E+01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  5.6400000E+02  9.1461754E-04 -1.8457403E+04  1.1152335E+03 -3.7965079E+01  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  5.7000000E+02  8.5510566E-04 -1.2431520E+04  8.9323170E+02 -3.6035535E+01  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  5.7600000E+02  7.8954026E-04 -7.7010997E+03  6.8380049E+02 -3.3774867E+01  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  5.8200000E+02  7.2022481E-04 -4.1854497E+03  4.8866355E+02 -3.1270779E+01  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  5.8800000E+02  6.4887127E-04 -1.7949363E+03  3.0907913E+02 -2.8590695E+01  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  5.9400000E+02  5.7664369E-04 -4.3342575E+02  1.4596137E+02 -2.5781892E+01  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  6.0000000E+02  5.0420504E-04  0.0000000E+00  0.0000000E+00 -2.2871898E+01  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  1.5342662E-01  1.6834172E+06  2.0000000E+04 -9.6268979E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  8.0000000E+04  3.3140958E+00  9.6532726E+06  8.0000000E+04 -1.8143158E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
   20  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  2.0000000E+03  1.0000000E+01  3.2337524E+06  2.6449492E+08  1.4539902E+08  1.4567205E+10  6.1847654E-04  6.8647347E-10  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  6.0205999E+03  3.0103000E+01  1.3207996E+06  2.6449492E+08  8.2109580E+07  1.4567205E+10  4.5582992E-03  2.0664911E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  9.5424251E+03  4.7712125E+01  8.7702968E+05  2.6449492E+08  6.1401341E+07  1.4567205E+10  1.0880390E-02  3.2753108E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.2041200E+04  6.0205999E+01  7.1337904E+05  2.6449492E+08  5.3178682E+07  1.4567205E+10  1.6879105E-02  4.1329821E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.3979400E+04  6.9897000E+01  6.2866042E+05  2.6449492E+08  4.8830339E+07  1.4567205E+10  2.2236806E-02  4.7982436E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.5563025E+04  7.7815125E+01  5.7644193E+05  2.6449492E+08  4.6121006E+07  1.4567205E+10  2.6998426E-02  5.3418019E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.6901961E+04  8.4509804E+01  5.4069423E+05  2.6449492E+08  4.4252799E+07  1.4567205E+10  3.1259740E-02  5.8013738E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.8061800E+04  9.0308999E+01  5.1448912E+05  2.6449492E+08  4.2877147E+07  1.4567205E+10  3.5106281E-02  6.1994732E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  1.9084850E+04  9.5424251E+01  4.9431082E+05  2.6449492E+08  4.1813070E+07  1.4567205E+10  3.8609008E-02  6.5506217E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
  2.0000000E+04  1.0000000E+02  4.7825909E+05  2.6449492E+08  4.0964417E+07  1.4567205E+10  4.1818337E-02  6.8647347E-09  Line 14: V, M, K22, K23, K32, K33, ytop, theta
